/*
 * Compares the headings of printed and exported grids as whole strings, for a class from the host,
 * a grade file and a single pupil. The functions take the time as a parameter, so a fixed one
 * keeps the text stable. AnalyseMode decides where name and learning period come from.
 */
#include "classview/Drucktitel.h"
#include "classview/ExportTitel.h"

#include "app/settings/QZ4Dat.h"

#include <gtest/gtest.h>

TEST(Drucktitel, HostklasseMitLernabschnittDateiMitNamen)
{
    // Single-digit day, month, hour and minute, so that the padding shows: "04.03.2025" and
    // "09:05".
    const QDateTime jetzt(QDate(2025, 3, 4), QTime(9, 5));
    tQZ4Dat dat;
    dat.Parameter.Steuerung.AnalyseModus = amVarnik;
    dat.Parameter.Steuerung.VarnikKlasse = "10a";
    dat.Schuljahr = 2024;
    dat.Abschnitt = 2;
    EXPECT_EQ(KlassenuebersichtTitel(dat, jetzt),
              "Leistungsübersicht: 10a - Lernabschnitt: 2024 / 2 - Datum: 04.03.2025 - Zeit: 09:05");
    // The exports say which version the grid showed.
    EXPECT_EQ(KlassenExportTitel(dat, 1, jetzt),
              "Leistungsübersicht: 10a - Lernabschnitt: 2024 / 2 - KLW-SI 20 - Datum: 04.03.2025 - Zeit: 09:05");
    // Year and period stay set, yet the heading drops them for a file and shows the file name
    // without its folder. Version 1 reads "KLW-SI 20", version 0 "KLW-SI 05".
    dat.Parameter.Steuerung.AnalyseModus = amDatei;
    dat.Parameter.Steuerung.DateiFN = "/tmp/klassen/klasse-09a.qz4l";
    EXPECT_EQ(KlassenuebersichtTitel(dat, jetzt),
              "Leistungsübersicht: klasse-09a.qz4l - Datum: 04.03.2025 - Zeit: 09:05");
    EXPECT_EQ(KlassenExportTitel(dat, 0, jetzt),
              "Leistungsübersicht: klasse-09a.qz4l - KLW-SI 05 - Datum: 04.03.2025 - Zeit: 09:05");
}

// Every printed grid's heading: whom it shows, the learning period and the
// regulation version where it has them, and when it was printed.
TEST(Drucktitel, KopfzeileNenntWasSieHat)
{
    const QDateTime jetzt(QDate(2025, 3, 4), QTime(9, 5));
    EXPECT_EQ(
        Druckkopfzeile({"Einzelanalyse", "Lange, Tim (10a)", "2024 / 2", "KLW-SI 20", jetzt}),
        "Einzelanalyse: Lange, Tim (10a) - Lernabschnitt: 2024 / 2 - KLW-SI 20 - Datum: 04.03.2025 - Zeit: 09:05");
    // An empty part disappears together with its label and separator.
    EXPECT_EQ(Druckkopfzeile({"Schülerdaten", "Lange, Tim", {}, {}, jetzt}),
              "Schülerdaten: Lange, Tim - Datum: 04.03.2025 - Zeit: 09:05");

    tQZ4Dat dat;
    dat.Schuljahr = 2024;
    dat.Abschnitt = 1;
    EXPECT_EQ(DruckLernabschnitt(dat), ""); // a grade file
    dat.Parameter.Steuerung.AnalyseModus = amVarnik;
    EXPECT_EQ(DruckLernabschnitt(dat), "2024 / 1");
    dat.Schuljahr = -1;
    EXPECT_EQ(DruckLernabschnitt(dat), ""); // none chosen yet
}
