/*
 * Produces the text of the about window's information pane in two steps. AboutEingabenAus gathers
 * the values of this run from the settings, the start parameters and the manufacturer's record
 * into one plain struct. AboutZeilen then turns that struct into lines and reads nothing else, so
 * its output depends on its argument alone. Neither function keeps state between calls.
 */
#include "ancillary/AboutInfo.h"

#include "ancillary/HerstellerAngaben.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "hostdb/Benutzerrollen.h"

namespace {

QString jaNein(bool Wert)
{
    return Wert ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

} // namespace

QStringList AboutZeilen(const tAboutEingaben& E)
{
    QStringList z;
    z << QStringLiteral("QZ4-Prognosemodul für Varnik") << QString();
    // HerstellerAdresse is a string list, so << appends each of its elements as a line of its own.
    // The number of lines before the version therefore varies, and nothing may rely on fixed line
    // positions.
    z << E.HerstellerName << E.HerstellerAdresse << QString();
    z << E.HerstellerWebadresse << QString();

    z << QStringLiteral("Programmversion: ") + E.Version;
    z << QStringLiteral("Programmdatum  : ") + E.Programmdatum << QString();

    z << QStringLiteral("Verzeichnisse:");
    z << QStringLiteral("  - QZ4.exe:  ") + E.ExePath;
    z << QStringLiteral("  - Schule :  ") + E.Schulpath;
    z << QStringLiteral("  - Reports:  ") + E.ReportsPath;
    z << QStringLiteral("  - Vorlagen: ") + E.VorlagenPath;
    z << QStringLiteral("  - Archiv:   ") + E.ArchivPath;
    z << QStringLiteral("  - Hilfe:    ") + E.HelpPath << QString();

    z << QStringLiteral("Parameter:");
    // The file name is appended to ExePath without a separator, so the path must already end in
    // one: "C:/QZ4/" gives "C:/QZ4/Proxy.ini".
    z << QStringLiteral("  - Proxy-Einstellungen: ") +
             (E.ProxyGelesen ? E.ExePath + QStringLiteral("Proxy.ini") : QStringLiteral("Kein Proxy"));
    z << QStringLiteral("  - Varnikzentral-Modus: ") + jaNein(E.Zentralmodus) << QString();

    z << QStringLiteral("Varnik-Datenbank:");
    z << QStringLiteral("  - Noteneingabe gesperrt: ") + jaNein(E.NotenGesperrt);
    z << QStringLiteral("  - Erweiterte Noten     : ") + jaNein(E.ErweiterteNoten) << QString();

    z << QStringLiteral("Benutzer-Rechte:");
    // There is no default branch: a new tBenutzer value needs its own case here, otherwise the
    // heading above stands without an entry.
    switch (E.Benutzer) {
    case tAboutEingaben::tBenutzer::Keiner:
        z << QStringLiteral("  - Keine Varnik-Benutzerdaten gelesen");
        break;
    case tAboutEingaben::tBenutzer::QZ4Admin:
        z << QStringLiteral("  - Interner Benutzer: QZ4-Administrator");
        break;
    case tAboutEingaben::tBenutzer::Varnik:
        z << QStringLiteral("  - Varnik - Benutzer: ") + E.BenutzerBeschreibung;
        z << QStringLiteral("  - ") + E.RechteBeschreibung;
        break;
    }
    z << QString();
    return z;
}

tAboutEingaben AboutEingabenAus(const tQZ4Dat& Dat, const tModulStartParameter& SP,
                                const tHerstellerAngaben& Hersteller, const QString& Version,
                                const QString& Programmdatum)
{
    tAboutEingaben e;
    e.HerstellerName = Hersteller.Name;
    e.HerstellerAdresse = Hersteller.Adresse;
    e.HerstellerWebadresse = Hersteller.Webadresse;
    e.Version = Version;
    e.Programmdatum = Programmdatum;
    e.ExePath = SP.ExePath;
    e.Schulpath = SP.Schulpath;
    e.ReportsPath = SP.ReportsPath;
    e.VorlagenPath = SP.VorlagenPath;
    e.ArchivPath = SP.ArchivPath;
    e.HelpPath = SP.HelpPath;
    e.ProxyGelesen = Dat.ProxyVD.UseProxy;
    e.Zentralmodus = SP.VarnikzentralModus;
    e.NotenGesperrt = Dat.VarnikDaten.NotenGesperrt;
    e.ErweiterteNoten = Dat.VarnikDaten.ErweiterteNoten;

    const tBenutzerdaten& b = Dat.BenutzerDaten;
    // The internal administrator is tested first and wins when both flags are set. With neither
    // flag, Benutzer keeps its initial value Keiner and both description texts stay empty.
    if (b.B_InternAdmin) {
        e.Benutzer = tAboutEingaben::tBenutzer::QZ4Admin;
    } else if (b.B_VarnikLoggedIn) {
        e.Benutzer = tAboutEingaben::tBenutzer::Varnik;
        // With a name the text reads "Name (login)"; without one the login stands alone, with no
        // brackets.
        e.BenutzerBeschreibung =
            b.B_Name.isEmpty() ? b.B_LoginName : b.B_Name + QStringLiteral(" (") + b.B_LoginName + u')';
        const int rolle = b.AktUserLA.UserRole;
        const QString rechte = GetRollenRechte(rolle);
        // The colon is added only when the role has a rights text, so a role without one shows
        // just its name.
        e.RechteBeschreibung = GetRollenName(rolle) + (rechte.isEmpty() ? QString() : QStringLiteral(": ") + rechte);
    }
    return e;
}
