/*
 * Checks how stored settings are carried over into the forecast calculation. One setup function
 * copies the analysis options and, given a context, the class, year and section. A separate
 * function passes on the subject replacements and additional foreign languages. The calculation
 * object may be reused between runs, so several tests first give it other values and expect them
 * to be overwritten.
 */
#include "app/settings/SetupPrognoseBerechnung.h"
#include "app/settings/QZ4Dat.h"
#include "engine/PrognoseBerechnung.h"

#include <QRegularExpression>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The class and single analysis groups get different values, font size 16 against 14 and
// PruefOrdID 1 against 0, so the result reveals which group was used.
tProgParameter Einstellungen()
{
    tProgParameter p;
    p.Analyse.FullDokuMode = false;
    p.Analyse.NPAutoCalcMode = false;
    p.Analyse.NPFullDokuMode = true;
    p.Analyse.LBNotenBerechnen = true;
    p.Analyse.PrognoseReihenfolge = 1;
    p.Analyse.Vorspannausgeben = false;
    p.KlassenAnalyse.PruefOrdID = 1;
    p.KlassenAnalyse.AktFontSizeEF = 16;
    p.EinzelAnalyse.PruefOrdID = 0;
    p.EinzelAnalyse.BeratungsModus = true;
    p.EinzelAnalyse.AktFontSizeEF = 14;
    return p;
}

} // namespace

TEST(SetupPrognoseBerechnung, AnalyseEinstellungen)
{
    tPrognoseBerechnung pb;
    // Set to the opposite first, so that the true expected below can only come from the setup
    // call.
    pb.SetHTMLCodierung(false);
    SetupPrognoseBerechnung(Einstellungen(), pb, true);
    EXPECT_FALSE(pb.FullDokuMode());
    EXPECT_FALSE(pb.NPAutoCalcMode());
    EXPECT_TRUE(pb.NPFullDokuMode());
    EXPECT_TRUE(pb.LBNotenBerechnen());
    EXPECT_EQ(pb.PrognoseReihenfolge(), 1);
    EXPECT_FALSE(pb.VorspannAusgeben());
    EXPECT_TRUE(pb.HTMLCodierung());
    EXPECT_EQ(pb.PruefOrdID(), 1);
    EXPECT_EQ(pb.FontSize(), 16);
    EXPECT_FALSE(pb.BeratungsMode()); // counselling is a single-analysis setting

    // The last argument selects the single analysis group. Using the same object again shows that
    // the values of the class analysis are replaced.
    SetupPrognoseBerechnung(Einstellungen(), pb, false);
    EXPECT_EQ(pb.PruefOrdID(), 0);
    EXPECT_EQ(pb.FontSize(), 14);
    EXPECT_TRUE(pb.BeratungsMode());
}

TEST(SetupPrognoseBerechnung, Arbeitsdaten)
{
    // clang-format off
    struct Fall { const char* name; tProgModus modus; int anzahl, abschnitt;
                  QString klasse, jahrgang; int schuljahr, abschnittPB, halbjahr; };
    // The input data are the same for each mode, but only amVarnik passes on class, school year
    // and section. A grades file passes on just the year group, and the remaining modes leave -1
    // throughout. Section 3 of 4 gives half-year 2; with three sections the section is kept, but
    // the half-year is -1.
    const Fall faelle[] = {
        {"Varnik-Klasse, Quartal 3",  amVarnik, 4, 3, "10a", "10", 2024, 3,  2},
        {"Varnik-Klasse, Halbjahr 1", amVarnik, 2, 1, "10a", "10", 2024, 1,  1},
        {"Varnik, drei Abschnitte",   amVarnik, 3, 2, "10a", "10", 2024, 2,  -1},
        {"Notendatei",                amDatei,  2, 1, "-1",  "10", -1,   -1, -1},
        {"nichts geladen",            amND,     2, 1, "-1",  "-1", -1,   -1, -1},
        {"Einzelanalyse",             amEinzel, 2, 1, "-1",  "-1", -1,   -1, -1},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tQZ4Dat d;
        d.Parameter.Steuerung.AnalyseModus = f.modus;
        d.Parameter.Steuerung.VarnikKlasse = "10a";
        d.Parameter.Steuerung.ASDJahrgang = "10";
        d.Schuljahr = 2024;
        d.Abschnitt = f.abschnitt;
        d.VarnikDaten.AnzahlAbschnitte = f.anzahl;

        tPrognoseBerechnung pb;
        pb.SetKlasse("9b"); // left over from the last run
        pb.SetSchuljahr(2023);
        pb.SetHalbjahr(1);
        SetupPrognoseBerechnung(d.Parameter, pb, true, ArbeitsdatenKontext(d));
        EXPECT_EQ(pb.Klasse(), f.klasse);
        EXPECT_EQ(pb.ASDJahrgang(), f.jahrgang);
        EXPECT_EQ(pb.Schuljahr(), f.schuljahr);
        EXPECT_EQ(pb.Abschnitt(), f.abschnittPB);
        EXPECT_EQ(pb.Halbjahr(), f.halbjahr);
    }
}

TEST(SetupPrognoseBerechnung, FachregelnAusDenGemeinsamenEinstellungen)
{
    tProgParameter p;
    p.FachErsetzungen = ";WPU=IF;";
    tPrognoseBerechnung pb;
    UebergibFachregeln(p, pb);
    EXPECT_EQ(pb.Fachersetzungen(), ";WPU=IF;");
    // The rule ties the two codes together: IF looked up with true must arrive at the index that
    // WPU has with false.
    EXPECT_EQ(pb.GetFachIndexByFK("IF", true), pb.GetFachIndexByFK("WPU", false));
}

TEST(SetupPrognoseBerechnung, ZusaetzlicheFremdsprachenAusEinstellungenUndKatalog)
{
    // An optional without a value means that there is no catalogue. That is not the same as an
    // empty catalogue, which states that there are no such languages.
    const std::optional<QStringList> ohneKatalog;
    // clang-format off
    struct Fall { const char* name; QString einstellung; std::optional<QStringList> katalog; QString erwartet; };
    // Without a catalogue the five usual codes are added to the setting; with one, its codes are
    // added instead. Entries in the setting are kept either way, and both comma and semicolon
    // separate them. The lower-case "l8" stands for the same language as L8.
    const Fall faelle[] = {
        {"ohne Katalog: die üblichen",              "",     ohneKatalog,                 "F6,L6,L8,S8,N8"},
        {"ohne Katalog, Einstellung wiederholt eine", "L8,", ohneKatalog,                 "L8,F6,L6,S8,N8"},
        {"ohne Katalog, eigene Sprache bleibt",     "T6;",  ohneKatalog,                 "T6;F6;L6;L8;S8;N8"},
        {"Katalog fügt eine hinzu",                 "L8,",  QStringList{"S8"},           "L8,S8"},
        {"Katalog wiederholt eine",                 "L8,",  QStringList{"S8", "l8"},     "L8,S8"},
        {"Katalog ohne Fremdsprache",               "",     QStringList{},               ""},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tProgParameter p;
        p.ZusaetzlicheFS = f.einstellung;
        tPrognoseBerechnung pb;
        UebergibFachregeln(p, pb, f.katalog);
        const QStringList erwartet = f.erwartet.split(QRegularExpression("[,;]"), Qt::SkipEmptyParts);
        // Codes that are not expected are asked for as well, so a language added by mistake fails
        // the test; E and D must not count in any row.
        for (const char* code : {"F6", "L6", "L8", "S8", "N8", "T6", "E", "D"})
            EXPECT_EQ(pb.IsZusaetzlicheFremdsprache(code), erwartet.contains(code)) << code;
    }
}
