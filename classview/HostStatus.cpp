/*
 * Copies the user, his periods, the host access and the class from the program's data record into
 * the status bar's record. Offline it writes nothing, so what Stand held before stays; the class
 * and its version are filled only in host mode.
 */
#include "classview/HostStatus.h"

#include "app/settings/QZ4Dat.h"
#include "classview/Statusleiste.h"
#include "engine/Schuljahr.h"
#include "hostdb/Benutzerinfo.h"

#include <QFileInfo>

namespace {

// For UDL and MDB an empty file name gives "--"; the central access shows no file. A type outside
// the three cases ends at "n.d.".
QString zugriffText(const tVarnikZugriff& Z)
{
    const QString datei = QFileInfo(Z.DBDateiname).fileName();
    switch (Z.ZugriffTyp) {
    case ztUDL:
        return datei.isEmpty() ? QStringLiteral("--") : QStringLiteral("Varnik: UDL: ") + datei;
    case ztMDB:
        return datei.isEmpty() ? QStringLiteral("--") : QStringLiteral("Varnik: MDB: ") + datei;
    case ztZentral:
        return QStringLiteral("Varnikzentral");
    }
    return QStringLiteral("n.d.");
}

} // namespace

void SetzeHostStatus(tStatusStand& Stand, const tQZ4Dat& Dat, bool Offline)
{
    if (Offline)
        return;
    const tBenutzerinfo info = GetBenutzerinfo(Dat, false);
    Stand.Benutzer = info.Name;
    Stand.Rolle = info.Rolle;
    Stand.GewaehlterAbschnitt = info.Abschnitt;
    Stand.RolleHinweis = info.RolleHinweis;
    Stand.AbschnittHinweis = info.AbschnittHinweis;
    const int jahr = Dat.VarnikDaten.Schuljahr;
    const int abschnitt = Dat.VarnikDaten.Abschnitt;
    // The ranges keep unset values from appearing as a period: section 0 gives "n.d.", while 2024
    // and 2 give the text of the school year followed by "-2".
    Stand.AktuellerAbschnitt = jahr >= 1900 && jahr <= 2100 && abschnitt >= 1 && abschnitt <= 4
                                   ? SchuljahrText(jahr) + u'-' + QString::number(abschnitt)
                                   : QStringLiteral("n.d.");
    Stand.HostZugriff = zugriffText(Dat.AdminDaten.VarnikZugriff);
    Stand.NotenGesperrt = Dat.VarnikDaten.NotenGesperrt;
    if (Dat.Parameter.Steuerung.AnalyseModus == amVarnik) {
        Stand.Klasse = Dat.Parameter.Steuerung.VarnikKlasse;
        // A host class's standard version follows the host's school year.
        Stand.StandardPruefOrdID = Dat.Parameter.Steuerung.POIDVarnikKlasse;
    }
}
