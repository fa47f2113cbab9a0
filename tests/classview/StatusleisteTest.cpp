/*
 * Checks how the class window's title and status bar are put together from plain values, without
 * opening a window. The title is made from school, change flag, hint and file path. For the status
 * bar StatusPanels turns a tStatusStand into a fixed number of panels, which the tests address by
 * index. Dateistand supplies the state of an open grade file, and the tests change only the fields
 * they are about.
 */
#include "classview/Fenstertitel.h"
#include "classview/Statusleiste.h"

#include <gtest/gtest.h>

TEST(Fenstertitel, GrundtitelSchuleAenderungUndHinweis)
{
    // clang-format off
    struct Fall { const char* name; QString schule; bool veraendert; QString hinweis; QString titel; QString datei = {}; };
    // A school of nothing but blanks counts as none, so no empty part appears before " *". A hint
    // replaces the whole title, the change mark included. Of a file only the name is shown:
    // "/home/lehrer/klasse-09a.qz4l" becomes "klasse-09a.qz4l".
    const Fall faelle[] = {
        {"ohne Host",        "",                 false, "", "QZ4 - Prognosemodul für Varnik"},
        {"mit Schule",       "Gesamtschule Ost", false, "", "QZ4 - Prognosemodul für Varnik - Gesamtschule Ost"},
        {"verändert",        "Gesamtschule Ost", true,  "", "QZ4 - Prognosemodul für Varnik - Gesamtschule Ost *"},
        {"verändert, ohne Host", "  ",           true,  "", "QZ4 - Prognosemodul für Varnik *"},
        {"Hinweis verdrängt alles", "Gesamtschule Ost", true, "Prognose berechnen", "Prognose berechnen"},
        {"Notendatei",       "",                 true,  "", "QZ4 - Prognosemodul für Varnik - klasse-09a.qz4l *",
         "/home/lehrer/klasse-09a.qz4l"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Fenstertitel(f.schule, f.veraendert, f.hinweis, f.datei), f.titel);
    }
}

namespace {

tStatusStand Dateistand()
{
    tStatusStand s;
    // A fixed time, so that the text of panel 0 can be compared literally.
    s.Jetzt = QDateTime(QDate(2026, 12, 15), QTime(9, 5));
    s.StandardPruefOrdID = 1;
    // Equal to the standard above, so panel 5 reports agreement until a test changes one of the
    // two.
    s.PruefOrdID = 1;
    s.HostZugriff = "n.d.";
    s.Modus = amDatei;
    s.Datei = "/home/lehrer/klasse-10a.qz4c";
    s.P05Farbe = 0x11;
    s.P20Farbe = 0x22;
    return s;
}

} // namespace

TEST(Statusleiste, ZwoelfPanelsEinerNotendatei)
{
    const QList<tStatusPanel> p = StatusPanels(Dateistand());
    // Has to end the test on failure, since the accesses by index below would reach past the end
    // of a shorter list.
    ASSERT_EQ(p.size(), StatusPanelAnzahl);
    EXPECT_EQ(p[0].Text, "15.12.2026 09:05");
    EXPECT_EQ(p[1].HinweisTitel, "Benutzer");
    EXPECT_EQ(p[2].HinweisTitel, "Benutzer-Kompetenzen");
    EXPECT_EQ(p[3].HinweisZeilen, QStringList({"gewählter Abschnitt: <B>n.d.</B>", "aktueller Varnik-Abschnitt: <B>n.d.</B>"}));
    EXPECT_EQ(p[4].Text, "<B>KLW-SI 20</B>");
    // The two colours in Dateistand differ so that this can show which one was taken: with
    // PruefOrdID 1 it is P20Farbe.
    EXPECT_EQ(p[4].Hintergrund, tFarbwert(0x22));
    EXPECT_EQ(p[4].HinweisZeilen.last(), "Die Prognosen werden auf Basis dieser Prüfungsordnung durchgeführt.");
    // Green stands for PruefOrdID being the same as StandardPruefOrdID; the table in the next test
    // sets them apart and gets white on red.
    EXPECT_EQ(p[5].Hintergrund, tFarbwert(FarbwertAusRGB(0, 128, 0)));
    EXPECT_EQ(p[10].Text, "<B>QZ4-Notendatei</B>");
    EXPECT_EQ(p[10].HinweisZeilen, QStringList({"Datei: /home/lehrer/klasse-10a.qz4c", "Datei ist verschlüsselt!"}));
    EXPECT_EQ(p[11].Text, "Hinweis");
    EXPECT_TRUE(p[11].Unterstrichen);
}

TEST(Statusleiste, SchalterUndAbweichendeStandardordnung)
{
    // clang-format off
    struct Fall { const char* name; void (*stelle)(tStatusStand&); int panel; tFarbwert schrift, hintergrund; };
    const tFarbwert weiss = kFarbwertWeiss, blau = FarbwertAusRGB(0, 0, 255), rot = FarbwertAusRGB(255, 0, 0);
    // stelle changes the state, panel is the index to look at, and {} is the colour of a panel
    // that has none set. Locked grades stand out only in a host class: panel 8 stays plain for a
    // file and turns white on red with amVarnik.
    const Fall faelle[] = {
        {"alles aus",            [](tStatusStand&) {},                                          6, {},    {}},
        {"Vergleichsansicht",    [](tStatusStand& s) { s.Vergleichsansicht = true; },            6, weiss, blau},
        {"Leerspalten aus",      [](tStatusStand& s) { s.LeerspaltenAusgeblendet = true; },      7, blau,  {}},
        {"Bearbeiten",           [](tStatusStand& s) { s.Bearbeiten = true; },                   8, blau,  {}},
        {"Noten gesperrt, Datei", [](tStatusStand& s) { s.NotenGesperrt = true; },               8, {},    {}},
        {"Noten gesperrt, Host", [](tStatusStand& s) { s.NotenGesperrt = true; s.Modus = amVarnik; }, 8, weiss, rot},
        {"andere Standardordnung", [](tStatusStand& s) { s.PruefOrdID = 0; },                   5, weiss, rot},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tStatusStand stand = Dateistand();
        f.stelle(stand);
        const tStatusPanel panel = StatusPanels(stand)[f.panel];
        EXPECT_EQ(panel.Schrift, f.schrift);
        EXPECT_EQ(panel.Hintergrund, f.hintergrund);
    }
}

TEST(Statusleiste, ModusUndDoppelklick)
{
    tStatusStand stand = Dateistand();
    stand.Datei = "klasse.qz4l";
    EXPECT_EQ(StatusPanels(stand)[10].HinweisZeilen.last(), "Datei ist NICHT verschlüsselt!");
    stand.Modus = amVarnik;
    // The panel text is markup, so the brackets in the class name have to be escaped, or "<a>"
    // would be taken for a tag.
    stand.Klasse = "10<a>";
    EXPECT_EQ(StatusPanels(stand)[10].Text, "Varnik-Klasse: <B>10&lt;a&gt;</B>");
    // Klasse and Datei are still set from above, so these checks also show that the mode alone
    // picks the text.
    stand.Modus = amND;
    EXPECT_EQ(StatusPanels(stand)[10].Text, "<B>n.d.</B>");
    stand.Modus = amEinzel;
    EXPECT_EQ(StatusPanels(stand)[10].Text, "<B>Einzelanalyse</B>");

    // The position is the panel's index: 4 and 6 to 8 react, the rest do nothing. When
    // StatusPanelAnzahl grows, the array needs new entries too, as missing ones are silently
    // filled with the value zero.
    const tStatusDoppelklick erwartet[StatusPanelAnzahl] = {
        tStatusDoppelklick::Nichts, tStatusDoppelklick::Nichts, tStatusDoppelklick::Nichts,
        tStatusDoppelklick::Nichts, tStatusDoppelklick::Pruefordnung, tStatusDoppelklick::Nichts,
        tStatusDoppelklick::Vergleichsansicht, tStatusDoppelklick::Leerspalten, tStatusDoppelklick::Bearbeiten,
        tStatusDoppelklick::Nichts, tStatusDoppelklick::Nichts, tStatusDoppelklick::Nichts};
    for (int i = 0; i < StatusPanelAnzahl; ++i)
        EXPECT_EQ(StatusDoppelklick(i), erwartet[i]) << i;
}
