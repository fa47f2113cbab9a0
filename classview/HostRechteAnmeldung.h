#pragma once

#include "app/settings/QZ4Dat.h"
#include "classview/HostRechte.h"

// The rights of the user logged in on the host for the learning period a
// class is shown in: his role and classes in that period, a host
// administrator's rights in every one. Outside the host's current period
// only a host administrator may change anything; the host's lock on grades
// stays with the caller.
class tAnmeldungsRechte : public tHostRechte
{
public:
    // Dat: the logged-in user with his learning periods, the host's data and
    // teachers. Schuljahr, Abschnitt: the period shown.
    tAnmeldungsRechte(const tQZ4Dat& Dat, int Schuljahr, int Abschnitt);

    bool IstVarnikAdmin() const override;
    bool DarfKlasseSehen(const QString& Klasse) const override;
    bool DarfPrognoseAendern(const QString& Klasse) const override;
    bool DarfNotenAendern(const QString& Klasse) const override;

private:
    // The login's predicates remember the head and deputy head in the user
    // record; both are settled in the constructor, so that later calls only
    // read, from any worker of a batch run.
    mutable tQZ4Dat FDat;
    bool FAktuell = false;
};
