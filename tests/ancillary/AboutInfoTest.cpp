/*
 * Checks the text of the about pane and the reading of the maker's details from settings. The
 * helpers supply fixed folders and maker's texts, and kKopf repeats them as the expected beginning
 * of the pane. The first test compares whole panes, the second covers the central mode and missing
 * maker's texts, and the third goes through an INI file in a temporary folder.
 */
#include "ancillary/AboutInfo.h"
#include "ancillary/HerstellerAngaben.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each folder differs from the others, so a mix-up of two paths shows in the comparison.
// VarnikzentralModus is left at its default, which the first test expects to print as "Nein".
tModulStartParameter startParameter()
{
    tModulStartParameter sp;
    sp.ExePath = QStringLiteral("/opt/qz4/");
    sp.Schulpath = QStringLiteral("/srv/schule/");
    sp.ReportsPath = QStringLiteral("/srv/schule/reports/");
    sp.VorlagenPath = QStringLiteral("/srv/schule/Vorlagen/");
    sp.ArchivPath = QStringLiteral("/srv/schule/archiv/");
    sp.HelpPath = QStringLiteral("/srv/schule/hilfe/");
    return sp;
}

// The last member stays empty and has no line in kKopf.
tHerstellerAngaben hersteller()
{
    return {QStringLiteral("Schulsoftware Nord GmbH"),
            {QStringLiteral("Hafenstraße 7"), QStringLiteral("24103 Kiel")},
            QStringLiteral("https://www.schulsoftware-nord.example"),
            {}};
}

// Beginning common to all cases. It repeats the values of startParameter and hersteller and the
// version and date passed in the test, so a change there has to be made here too. It stops after
// "Parameter:", where the cases start to differ.
const char* const kKopf = "QZ4-Prognosemodul für Varnik\n"
                          "\n"
                          "Schulsoftware Nord GmbH\n"
                          "Hafenstraße 7\n"
                          "24103 Kiel\n"
                          "\n"
                          "https://www.schulsoftware-nord.example\n"
                          "\n"
                          "Programmversion: 2.0.5.0\n"
                          "Programmdatum  : 14.11.2023 23:13:20\n"
                          "\n"
                          "Verzeichnisse:\n"
                          "  - QZ4.exe:  /opt/qz4/\n"
                          "  - Schule :  /srv/schule/\n"
                          "  - Reports:  /srv/schule/reports/\n"
                          "  - Vorlagen: /srv/schule/Vorlagen/\n"
                          "  - Archiv:   /srv/schule/archiv/\n"
                          "  - Hilfe:    /srv/schule/hilfe/\n"
                          "\n"
                          "Parameter:\n";

} // namespace

// The pane for given folders, with and without a proxy file, for no host
// user, the module's administrator and a host user.
TEST(AboutInfo, ZeilenAlsGoldenerText)
{
    // clang-format off
    struct tFall {
        const char* name;
        bool proxy;
        // Chooses which user fields the loop fills; Keiner fills none and so checks the defaults.
        enum { Keiner, Admin, Varnik } benutzer;
        // Expected text after kKopf, up to and including the closing empty line.
        const char* ende;
    };
    const tFall faelle[] = {
        {"ohne Proxy, kein Benutzer", false, tFall::Keiner,
         "  - Proxy-Einstellungen: Kein Proxy\n"
         "  - Varnikzentral-Modus: Nein\n"
         "\n"
         "Varnik-Datenbank:\n"
         "  - Noteneingabe gesperrt: Nein\n"
         "  - Erweiterte Noten     : Ja\n"
         "\n"
         "Benutzer-Rechte:\n"
         "  - Keine Varnik-Benutzerdaten gelesen\n"
         "\n"},
        {"mit Proxy, QZ4-Administrator", true, tFall::Admin,
         "  - Proxy-Einstellungen: /opt/qz4/Proxy.ini\n"
         "  - Varnikzentral-Modus: Nein\n"
         "\n"
         "Varnik-Datenbank:\n"
         "  - Noteneingabe gesperrt: Nein\n"
         "  - Erweiterte Noten     : Ja\n"
         "\n"
         "Benutzer-Rechte:\n"
         "  - Interner Benutzer: QZ4-Administrator\n"
         "\n"},
        {"mit Proxy, Klassenleitung, Noten gesperrt", true, tFall::Varnik,
         "  - Proxy-Einstellungen: /opt/qz4/Proxy.ini\n"
         "  - Varnikzentral-Modus: Nein\n"
         "\n"
         "Varnik-Datenbank:\n"
         "  - Noteneingabe gesperrt: Ja\n"
         "  - Erweiterte Noten     : Nein\n"
         "\n"
         "Benutzer-Rechte:\n"
         "  - Varnik - Benutzer: Krause, Anna (KRA)\n"
         "  - Klassenleitung: Prognosen im aktuellen Lernabschnitt dürfen verändert werden.\n"
         "\n"},
    };
    // clang-format on
    for (const tFall& f : faelle) {
        // Adds the case's name to a failure message, since all cases share one comparison.
        SCOPED_TRACE(f.name);
        // Created afresh for each case, so user data and the grade lock of one case cannot reach
        // the next.
        tQZ4Dat dat;
        // The flag alone decides the proxy line: when set, the pane names Proxy.ini in the folder
        // given as ExePath, otherwise "Kein Proxy".
        dat.ProxyVD.UseProxy = f.proxy;
        if (f.benutzer == tFall::Admin) {
            dat.BenutzerDaten.B_LoginName = QStringLiteral("QZ4Admin");
            dat.BenutzerDaten.B_Name = QStringLiteral("QZ4-Administrator");
            // This case sets the internal flag and leaves B_VarnikLoggedIn alone; the pane then
            // prints the user as internal, without the login name.
            dat.BenutzerDaten.B_InternAdmin = true;
        } else if (f.benutzer == tFall::Varnik) {
            dat.BenutzerDaten.B_LoginName = QStringLiteral("KRA");
            dat.BenutzerDaten.B_Name = QStringLiteral("Krause, Anna");
            dat.BenutzerDaten.B_VarnikLoggedIn = true;
            // The role leads to the "Klassenleitung" line about changing forecasts.
            dat.BenutzerDaten.AktUserLA.UserRole = prKL;
            // Both values are the opposite of what the other two cases print, so these lines are
            // seen in both states.
            dat.VarnikDaten.NotenGesperrt = true;
            dat.VarnikDaten.ErweiterteNoten = false;
        }
        // AboutEingabenAus gathers the inputs and AboutZeilen turns them into lines; the test runs
        // both together.
        const QStringList zeilen =
            AboutZeilen(AboutEingabenAus(dat, startParameter(), hersteller(), "2.0.5.0", "14.11.2023 23:13:20"));
        // join puts line breaks between elements but not after the last, hence the extra one. The
        // expected text ends in an empty line, so the list must end in an empty string.
        EXPECT_EQ(zeilen.join(u'\n') + u'\n', QString::fromUtf8(kKopf) + QString::fromUtf8(f.ende));
    }
}

TEST(AboutInfo, ZentralmodusUndLeereHerstellerangaben)
{
    tQZ4Dat dat;
    tModulStartParameter sp = startParameter();
    sp.VarnikzentralModus = true;
    // The empty braces stand for maker's details without any text.
    const QStringList zeilen = AboutZeilen(AboutEingabenAus(dat, sp, {}, "2.0.5.0", "x"));
    EXPECT_TRUE(zeilen.contains("  - Varnikzentral-Modus: Ja"));
    // Without maker's texts the pane keeps its layout: title, empty lines, version.
    EXPECT_EQ(zeilen.mid(0, 7),
              QStringList({"QZ4-Prognosemodul für Varnik", "", "", "", "", "", "Programmversion: 2.0.5.0"}));
}

TEST(AboutInfo, HerstellerangabenAusDenProgrammeinstellungen)
{
    // The folder and the files in it are removed when the test ends.
    QTemporaryDir ordner;
    QSettings einstellungen(ordner.filePath("qz4.ini"), QSettings::IniFormat);
    einstellungen.setValue(HerstellerEinstellung::Name, "Schulsoftware Nord GmbH");
    // The address is stored as one value with a line break and has to come back as a list of two
    // lines.
    einstellungen.setValue(HerstellerEinstellung::Adresse, "Hafenstraße 7\n24103 Kiel");
    einstellungen.setValue(HerstellerEinstellung::Webadresse, "https://www.schulsoftware-nord.example");
    // Blanks around the value are deliberate: the expectation below has none, so reading must trim
    // them.
    einstellungen.setValue(HerstellerEinstellung::UpdateAdresse, " https://update.schulsoftware-nord.example ");
    const tHerstellerAngaben h = LiesHerstellerAngaben(einstellungen);
    EXPECT_EQ(h.Name, "Schulsoftware Nord GmbH");
    EXPECT_EQ(h.Adresse, QStringList({"Hafenstraße 7", "24103 Kiel"}));
    EXPECT_EQ(h.Webadresse, "https://www.schulsoftware-nord.example");
    EXPECT_EQ(h.UpdateAdresse, "https://update.schulsoftware-nord.example");
    // Nothing configured: no update address, so no check.
    QSettings leer(ordner.filePath("leer.ini"), QSettings::IniFormat);
    // A second file name keeps the values set above out of this check.
    EXPECT_TRUE(LiesHerstellerAngaben(leer).UpdateAdresse.isEmpty());
}
