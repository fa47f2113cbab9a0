/*
 * Both password questions are forwarded to whichever presenter PasswortPresenter() currently
 * yields. Until one is installed, the fallback answers false and leaves the caller's string
 * unchanged.
 */
#include "app/messages/PasswortAbfrage.h"

namespace {

// Without a desktop nobody can answer.
class tKeinPasswortPresenter : public tPasswortPresenter
{
public:
    bool Eingabe(QString&, const QString&) override { return false; }
    bool Aendern(QString&, const QString&, const QString&, const QString&, bool) override { return false; }
};

} // namespace

tAustauschbar<tPasswortPresenter>& PasswortPresenter()
{
    // Declared before anbindung, so it is built first and destroyed last; the fallback therefore
    // outlives the binding that received it.
    static tKeinPasswortPresenter keiner;
    static tAustauschbar<tPasswortPresenter> anbindung(keiner);
    return anbindung;
}

bool PasswortEingabe(QString& Passwort, const QString& Beschriftung)
{
    return PasswortPresenter()->Eingabe(Passwort, Beschriftung);
}

bool PasswortAendern(QString& NeuesPasswort, const QString& AltesPasswort, const QString& Fenstertitel,
                     const QString& BeschriftungAlt, bool MitPruefung)
{
    return PasswortPresenter()->Aendern(NeuesPasswort, AltesPasswort, Fenstertitel, BeschriftungAlt, MitPruefung);
}
