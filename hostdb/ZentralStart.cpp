/*
 * Runs the central start in a fixed order: fill the access record, install the central login in
 * the data module, open the database, then check the user. A user name in the start parameters
 * takes the direct path; without one the dialog does the opening. Each stop goes through one
 * helper that logs the reason and returns it.
 */
#include "hostdb/ZentralStart.h"

#include "app/settings/QZ4Dat.h"
#include "app/start/LogDatei.h"
#include "app/start/ModulStartParameter.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Pfadsuche.h"
#include "hostdb/ZentralVerbindung.h"

#include <QDir>

namespace {

tZentralStartErgebnis stopp(const QString& Grund)
{
    SchreibeLog(QStringLiteral("Programmabbruch: ") + Grund);
    return {false, Grund};
}

QString oeffnenFehler(const tVarnikZugriff& A)
{
    return A.Fehler.isEmpty() ? QStringLiteral("Varnikzentral-Datenbank konnte nicht geöffnet werden") : A.Fehler;
}

} // namespace

tZentralStartErgebnis ZentralStart(tQZ4Dat& P, TDMQZ4& DM, tModulStartParameter& SP, const tZentralKontext& K,
                                   tVarnikBenutzerPruefung& Pruefung, const std::function<bool()>& AnmeldeDialog)
{
    SP.OhneVarnikZugriff = false;
    tVarnikZugriff& a = P.AdminDaten.VarnikZugriff;
    a.ZugriffTyp = ztZentral;
    a.SchulNrEigner = SP.SN;
    a.ZentralUser.SchulNr = SP.SN;
    a.ZentralUser.B_LoginName = SP.VarnikBN;
    a.CS = SP.ConStr;
    a.Intern_DBDateiname = LoeseGrossKleinAuf(QDir(SP.VarnikPath).filePath(QStringLiteral("keytabs/varnikintern.mdb")));
    // Must come before either path below, because both open the database through this data module.
    InstalliereVarnikzentral(DM, K);

    QString fehler;
    if (!SP.VarnikBN.isEmpty()) {
        // The host vouches for its user only together with the connection it
        // hands over; a bare user name gets the library's check.
        a.ZentralUser.B_PW = SP.ConStr.isEmpty() ? SP.StartPW : VarnikzentralAuthentifiziert();
        if (!DM.OpenDBVarnik(P, true))
            return stopp(oeffnenFehler(a));
        // The check reads the host's user table, so it needs the open database; a refusal closes
        // it again.
        if (Pruefung.CheckVarnikBenutzer(P, SP.VarnikBN, fehler) != 0) {
            DM.CloseDBVarnik();
            return stopp(fehler);
        }
        return {true, {}};
    }

    // A missing dialog counts as a cancelled login; the reason is then whatever the record's
    // Fehler holds, possibly nothing.
    if (!AnmeldeDialog || !AnmeldeDialog())
        return stopp(a.Fehler);
    if (P.CheckVarnikUser && Pruefung.VerzoegerteBenutzerpruefung(P, fehler) != 0) {
        DM.CloseDBVarnik();
        return stopp(fehler);
    }
    return {true, {}};
}
