#include "hostdb/Benutzersuche.h"

#include "app/settings/ProgParameter.h"
#include "hostdb/Benutzerrollen.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/DatenbankFehler.h"
#include "hostdb/Eintragsliste.h"
#include "hostdb/PasswortPruefung.h"

namespace {

// The leaders that the setting PMALs adds to department D: the text after
// "D=" up to the next ";", the key found in any letter case.
QString zusaetzlicheLeiter(const QString& PMALs, const QString& D)
{
    const QString schluessel = D.trimmed() + u'=';
    for (const QString& eintrag : PMALs.split(u';')) {
        const QString e = eintrag.trimmed();
        if (e.startsWith(schluessel, Qt::CaseInsensitive))
            return e.mid(schluessel.size());
    }
    return {};
}

} // namespace

bool IstVarnikAdministrator(const QString& LoginName, const QString& UserGroups, const QString& Privileges)
{
    return LoginName.toUpper() == QLatin1String("ADMIN") || IstEintrag(QStringLiteral("1"), UserGroups, u';') ||
           IstEintrag(QStringLiteral("$"), Privileges);
}

bool IstAbteilungsleiter(const tProgParameter& Parameter, const QString& LoginName, const QString& D,
                         const QString& Leiter)
{
    if (IstEintrag(D, Parameter.IgnoALs))
        return false;
    if (LoginName.isEmpty())
        return false;
    const QString login = LoginName.toUpper();
    if (login == Leiter.toUpper())
        return true;
    const QString weitere = zusaetzlicheLeiter(Parameter.PMALs, D).toUpper();
    return !weitere.isEmpty() && IstEintrag(login, weitere, u',');
}

void GetAbteilungsKlassen(TDMQZ4& DM, const tProgParameter& Parameter, const QString& LoginName, const QString& Trenner,
                          QString& Klassen)
{
    Klassen.clear();
    try {
        auto q = DM.CreateQry(2);
        if (!DM.OpenQry(QStringLiteral("SELECT ID, Bezeichnung, AbteilungsLeiter, Sichtbar FROM ") +
                            DM.GetDBTabellenname(QStringLiteral("EigeneSchule_Abteilungen")),
                        QString(), QString(), true, *q))
            return;
        QString ids;
        while (q->Naechste()) {
            const QString id = q->Text(QStringLiteral("ID"));
            if (IstAbteilungsleiter(Parameter, LoginName, id, q->Text(QStringLiteral("AbteilungsLeiter"))) &&
                q->Flag(QStringLiteral("Sichtbar")))
                ids += id + u';';
        }
        if (ids.isEmpty())
            return;
        ids.prepend(u';');
        if (!DM.OpenQry(QStringLiteral("SELECT ID, Abteilung_ID, Klasse, Sichtbar FROM ") +
                            DM.GetDBTabellenname(QStringLiteral("EigeneSchule_Abt_Kl")),
                        QStringLiteral("sichtbar"), QString(), true, *q))
            return;
        while (q->Naechste())
            if (ids.contains(u';' + q->Text(QStringLiteral("Abteilung_ID")) + u';'))
                Klassen += q->Text(QStringLiteral("Klasse")) + Trenner;
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(QStringLiteral("Fehler bei Datenbankabfrage"), f);
    }
    if (!Klassen.isEmpty() && !Klassen.startsWith(Trenner))
        Klassen.prepend(Trenner);
}

int CheckVarnikBenutzer(TDMQZ4& DM, const tProgParameter& Parameter, const tAdmindaten& Admin, bool Copy,
                        const QString& LoginName, const QString& Passwort, bool CheckPW, tVarnikZugriff& A,
                        tBenutzerdaten& U, const QString& Trenner, std::shared_future<bool>* PasswortSpaeter)
{
    if (LoginName.isEmpty())
        return bcOhneName;
    // The caller may pass fields of the record itself.
    const QString name = LoginName;
    const QString passwort = Passwort;
    const int maske = Admin.VarnikPasswortMaske;
    LeereBenutzerdaten(U);
    if (!DM.IstVarnikDBOffen())
        return bcNichtGeoeffnet;
    try {
        auto q = DM.CreateQry(2);
        // The host's own databases compare the name in any letter case; SQLite
        // and PostgreSQL do not unless asked to.
        if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("Users")), QStringLiteral("WHERE UPPER(US_LoginName) = UPPER(?)"),
                        QString(), true, *q, {name}))
            return bcAbfragefehler;
        if (!q->Naechste())
            return bcUnbekannt;
        if (CheckPW && PasswortSpaeter) {
            *PasswortSpaeter = std::async(std::launch::async, PasswortPruefungFuer(passwort, *q, maske)).share();
        } else if (CheckPW && !PruefePasswort(passwort, *q, maske)) {
            LeereBenutzerdaten(U);
            return bcPasswortFalsch;
        }
        U.B_LoginName = q->Text(QStringLiteral("US_LoginName"));
        U.B_Name = q->Text(QStringLiteral("US_Name"));
        U.B_UserPrivileges = q->Text(QStringLiteral("US_Privileges"));
        U.B_UserGroups = q->Text(QStringLiteral("US_UserGroups")) + u';';
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(QStringLiteral("Fehler bei Datenbankabfrage"), f);
        LeereBenutzerdaten(U);
        return bcAbfragefehler;
    }
    if (IstVarnikAdministrator(U.B_LoginName, U.B_UserGroups, U.B_UserPrivileges)) {
        U.B_VarnikAdmin = true;
        U.B_AbtKlassen = QStringLiteral("alle");
        U.B_VarnikLoggedIn = true;
    } else {
        GetAbteilungsKlassen(DM, Parameter, U.B_LoginName, Trenner, U.B_AbtKlassen);
    }
    if (Copy) {
        A.ZentralUser.B_LoginName = U.B_LoginName;
        A.ZentralUser.B_Name = U.B_Name;
        A.ZentralUser.B_PW = passwort;
        A.ZentralUser.B_Privileges = U.B_UserPrivileges;
        U.B_VarnikLoggedIn = true;
    }
    return bcGefunden;
}
