/*
 * Logs a user in to the demo school through the scripted login and then reads his periods.
 */
#include "DemoAnmeldung.h"

#include "hostdb/Anmeldeablauf.h"

bool tDemoAnmeldung::MeldeAn(const QString& Name, const QString& Passwort)
{
    Login.Anmelden(Name, Passwort);
    if (!Anmeldung.AnmeldeDialog(false, false, false, false))
        return false;
    // The result of MeldeAn speaks of the login alone, not of this step.
    LiesBenutzerLernabschnitte(Demo.DM, Demo.Dat);
    return true;
}
