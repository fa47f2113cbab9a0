#include "hostdb/ZentralBenutzerPruefung.h"

#include "app/settings/QZ4Dat.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/Benutzersuche.h"

int tHostBenutzerPruefung::CheckVarnikBenutzer(tQZ4Dat& P, const QString& LoginName, QString& Fehler)
{
    tVarnikZugriff& a = P.AdminDaten.VarnikZugriff;
    // The host vouched for the user: no password to test. The central user
    // keeps the password he was opened with.
    const QString passwort = a.ZentralUser.B_PW;
    const int code = ::CheckVarnikBenutzer(m_dm, P.Parameter, P.AdminDaten, true, LoginName, passwort, false, a,
                                           P.BenutzerDaten, QStringLiteral(";"));
    P.BenutzerDaten.B_VarnikLoggedIn = code == bcGefunden;
    if (code != bcGefunden)
        Fehler = VerzoegerteAnmeldungText(code);
    return code;
}

int tHostBenutzerPruefung::VerzoegerteBenutzerpruefung(tQZ4Dat& P, QString& Fehler)
{
    // The central login window opens the database with whatever password a
    // host-given connection carries; only this check tests it.
    P.CheckVarnikUser = false;
    tBenutzerdaten& u = P.BenutzerDaten;
    const QString name = u.B_LoginName;
    QString passwort = u.B_PW;
    u.B_PW.clear();
    const int code = ::CheckVarnikBenutzer(m_dm, P.Parameter, P.AdminDaten, false, name, passwort, true,
                                           P.AdminDaten.VarnikZugriff, u, QStringLiteral(";"));
    passwort.fill(u'\0');
    u.B_VarnikLoggedIn = code == bcGefunden;
    if (code != bcGefunden)
        Fehler = VerzoegerteAnmeldungText(code);
    return code;
}
