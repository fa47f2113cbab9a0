#pragma once

#include "classview/HostRechteAnmeldung.h"

#include <memory>

// The rights of whoever is logged in for the period shown, for a window
// that outlives logins and period changes: they are taken anew from the
// data record whenever the user or the period changed since they were last
// asked.
class tAktuelleRechte : public tHostRechte
{
public:
    explicit tAktuelleRechte(const tQZ4Dat& Dat) : m_dat(Dat) {}

    bool IstVarnikAdmin() const override { return Rechte().IstVarnikAdmin(); }
    bool DarfKlasseSehen(const QString& Klasse) const override { return Rechte().DarfKlasseSehen(Klasse); }
    bool DarfPrognoseAendern(const QString& Klasse) const override { return Rechte().DarfPrognoseAendern(Klasse); }
    bool DarfNotenAendern(const QString& Klasse) const override { return Rechte().DarfNotenAendern(Klasse); }

private:
    const tHostRechte& Rechte() const;

    const tQZ4Dat& m_dat;
    mutable std::unique_ptr<tAnmeldungsRechte> m_rechte;
    mutable QString m_fuer; // user and period the rights were taken for
};
