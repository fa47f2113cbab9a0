/*
 * Checks the ESA and EESA rules against a decision table and in separate scenarios. For each row,
 * RegelEESA runs the whole check on one tPrognoseBerechnung and the bare rule on a second, and
 * holds both against the same expectations. The CheckESA tests cover what a row cannot show: the
 * complete text, option switches, reuse of an object and early aborts. Options and grades have to
 * be in place before a check is called; results are read from the object afterwards.
 */
#include "engine/PrognoseBerechnung.h"

#include "QStringDruck.h"
#include "SchuelerFixture.h"

#include <gtest/gtest.h>

namespace {

QString T(const char* Text)
{
    // The literals hold UTF-8 bytes, so an umlaut or § has to be decoded into one character to
    // match the produced text.
    return QString::fromUtf8(Text);
}

const char* const KeineNP = ", KEINE Nachprüfungsmöglichkeiten gem. KLW-SI §44 (2), (3)";

// Counterpart of KeineNP for a non-empty list. Faecher goes in unchanged, so it must be written as
// GetNPFaecher returns it, with commas and no blanks.
QString NPText(const char* Faecher)
{
    return T(", Nachprüfungsmöglichkeite(en) in ") + T(Faecher) + T(" gem. KLW-SI §44 (2), (3)");
}

// Plain-text lines of the analysis (bulleted lists) and the result line.
QString Punkt(const char* Text)
{
    // The texts of row 4 bring a dash of their own, so their expected lines contain two.
    return T("  - ") + T(Text);
}

// Covers rows 1 and 2: D=6 alone is enough, and so are D=5 and M=5 together, while a single 5
// leads on to rows 8 and 9.
const char* const FG1Zuviel = "Kein Abschluss: FG1: 1x6 oder mehr als 1 Defizit";
const char* const Erlaubt8 = "Erlaubt ist: FG1: 1x\"5\" und FG2: 1x\"5\" oder 1x\"6\"";

// The rows are initialised by position, so a new field belongs at the end and needs a default;
// otherwise the values of the existing rows shift.
struct tEESAFall
{
    // Becomes part of the generated test name, so GoogleTest requires it to be unique in the table
    // and free of blanks and punctuation other than underscores.
    const char* Name;
    tSchueler Schueler;
    tPrognose Abschluss; // pESA or pEESA
    bool Erreicht;
    // Whether the rule considers trials worthwhile. D=5 and M=5 set it, since lifting one leaves a
    // single 5; a third 5 in LBNW clears it. It can be true with NPFaecher empty, as under EESA,
    // where D and M are tried for but not offered.
    bool CheckNP;
    // Compared as one string, so the order counts. D=4 M=5 E=5 BI=6 gives "E,M": lifting E leaves
    // M=5 and BI=6 (row 8), lifting M leaves a 5 and a 6 in FG2 (row 7), but BI at 5 would still
    // leave two 5 in FG2 beside M=5.
    const char* NPFaecher;
    QStringList Zeilen;            // must all occur as whole lines of the plain documentation
    // An entry gives the value after the check, a slash, then the value at Init: "E: FGNote 4/5"
    // went from 5 to 4. A computed LBAL appears as "Note 6/" because it had no grade before.
    QStringList Abweichungen = {}; // rows that differ from the Init snapshot afterwards
    bool LBNotenBerechnen = false;
};

class RegelEESA : public testing::TestWithParam<tEESAFall>
{
protected:
    // Gives the full check and the bare rule identical options and grades; without that their
    // results could not be compared with one row.
    static void Vorbereiten(tPrognoseBerechnung& PB, const tEESAFall& Fall)
    {
        PB.SetHTMLCodierung(false);
        PB.SetNPFullDokuMode(true);
        PB.SetLBNotenBerechnen(Fall.LBNotenBerechnen);
        FuelleSchueler(PB, Fall.Schueler);
    }
};

TEST_P(RegelEESA, ErgebnisNachpruefungUndDoku)
{
    const tEESAFall& Fall = GetParam();
    tPrognoseBerechnung PB;
    Vorbereiten(PB, Fall);
    const bool Erreicht = Fall.Abschluss == pESA ? PB.CheckESA() : PB.CheckEESA();
    EXPECT_EQ(Erreicht, Fall.Erreicht);
    EXPECT_EQ(PB.GetNPFaecher(Fall.Abschluss), T(Fall.NPFaecher));
    const QStringList Zeilen = DokuZeilen(PB);
    // Whole lines are searched in any order and additional lines are tolerated;
    // VollstaendigeDokuDerPruefung pins down a complete text.
    for (const QString& Zeile : Fall.Zeilen)
        EXPECT_TRUE(Zeilen.contains(Zeile)) << "fehlt: " << Zeile.toStdString() << "\nin:\n"
                                            << PB.PrognoseErgebnis().toStdString();
    // Trials lift grades for a moment, so the analysis mode must be off again and, as the next
    // line checks, a 5 tried as 4 must be back at 5.
    EXPECT_FALSE(PB.CheckNPAnalyseAktiv());
    EXPECT_EQ(AbweichungenVonInit(PB), Fall.Abweichungen);

    // The rule alone on the same groups tells whether trials were worth it.
    tPrognoseBerechnung Regel;
    Vorbereiten(Regel, Fall);
    Regel.SetSilentMode(true);
    QString Ergebnis;
    // Promotion grants ESA here whatever the grades are, so the rule alone would contradict the
    // row: D=6 and M=6 fail by row 1.
    if (Fall.Schueler.Jahrgang == u"10" && Fall.Abschluss == pESA)
        return;
    ASSERT_TRUE(Regel.VorpruefungNoten(Fall.Abschluss, Ergebnis));
    ASSERT_TRUE(Regel.SetFaecherGruppen(Fall.Abschluss, Ergebnis));
    // Starts with the opposite of the expected value, so a rule that leaves the flag unwritten
    // fails the test.
    bool CheckNP = !Fall.CheckNP;
    // One rule serves both degrees; the difference lies in the groups assigned for Fall.Abschluss.
    EXPECT_EQ(Regel.IsEESA(Ergebnis, CheckNP), Fall.Erreicht);
    EXPECT_EQ(CheckNP, Fall.CheckNP);
}

// Version 0 selects the KLW-SI 05 behaviour and 1 that of KLW-SI 20. The rows with AT=6 and AW=6
// show the effect: the same grades fail under 0 through an LBAL of 6 and pass under 1.
tSchueler S(const char* Noten, int Version = 0, const char* Jahrgang = "09")
{
    return tSchueler{T(Noten), Version, T(Jahrgang), 2};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Entscheidungstabelle, RegelEESA, testing::Values(
    // 1: a 6 in FG1
    tEESAFall{"Zeile1_FG1_6", S("D=6 M=4 E=4 BI=4"), pESA, false, false, "",
              {Punkt(FG1Zuviel), T("--> Prognose: kein ESA") + T(KeineNP)}},
    // 2: two 5 in FG1; each trial lifts one of them (row 8)
    tEESAFall{"Zeile2_FG1_zwei5", S("D=5 M=5 E=4 BI=4"), pESA, false, true, "D,M",
              {Punkt(FG1Zuviel), T("Prüfe Fächer: D,M"), T("Nachprüfung in D (Deutsch): 5 auf 4"), Punkt("ESA !"),
               T("--> Prognose: kein ESA") + NPText("D,M")}},
    // 2 under EESA: no re-examination in D, E and M
    tEESAFall{"Zeile2_EESA_Kernfaecher", S("D=5 M=5 E=4 LBNW=4 LBAL=4 GE=4"), pEESA, false, true, "",
              {Punkt(FG1Zuviel), T("Prüfe Fächer: D,M"), T("--> Prognose: kein EESA") + T(KeineNP)}},
    tEESAFall{"Zeile2_EESA_drei5", S("D=5 M=5 LBNW=5 LBAL=4 E=4 GE=4"), pEESA, false, false, "",
              {Punkt(FG1Zuviel), T("--> Prognose: kein EESA") + T(KeineNP)}},
    // 3: two 6 in FG2
    tEESAFall{"Zeile3_FG2_zwei6", S("D=4 M=4 E=6 BI=6 GE=4"), pESA, false, false, "",
              {Punkt("Kein Abschluss: FG2: 2x6"), T("--> Prognose: kein ESA") + T(KeineNP)}},
    // 4: a 6 and two 5 in FG2
    tEESAFall{"Zeile4_FG2_6_und_zwei5", S("D=4 M=4 E=6 BI=5 GE=5 SP=4"), pESA, false, true, "BI,GE",
              {Punkt("- Kein Abschluss: FG2: 1x6 und mehr als 1x5"), T("--> Prognose: kein ESA") + NPText("BI,GE")}},
    tEESAFall{"Zeile4_FG2_6_und_drei5", S("D=4 M=4 E=6 BI=5 GE=5 SP=5"), pESA, false, false, "",
              {Punkt("- Kein Abschluss: FG2: 1x6 und mehr als 1x5")}},
    // 5: three 5 in FG2; WP beside WPU is a candidate of its own
    tEESAFall{"Zeile5_FG2_drei5", S("D=4 M=4 E=4 WPU=5 WP=5 GE=5", 1), pESA, false, true, "WPU,GE,WP",
              {Punkt("Kein Abschluss: FG2: mehr als 2x5"), T("--> Prognose: kein ESA") + NPText("WPU,GE,WP")}},
    tEESAFall{"Zeile5_FG2_vier5", S("D=4 M=4 E=5 WPU=5 BI=5 GE=5"), pESA, false, false, "",
              {Punkt("Kein Abschluss: FG2: mehr als 2x5")}},
    tEESAFall{"Zeile5_EESA_ohneE", S("D=4 M=4 LBNW=4 E=5 GE=5 WP=5 KU=4", 1), pEESA, false, true, "GE,WP",
              {T("--> Prognose: kein EESA") + NPText("GE,WP")}},
    // 6: no deficit at all
    tEESAFall{"Zeile6_keinDefizit", S("D=4 M=3 E=4 BI=2"), pESA, true, false, "",
              {Punkt("Mindestanforderungen erreicht:  FG1 und FG2 mindestens \"4\""),
               T("==> Prognose: ESA gem. KLW-SI §40 (3)")}},
    tEESAFall{"Zeile6_EESA", S("D=4 M=3 LBNW=3 LBAL=4 E=4 GE=2"), pEESA, true, false, "",
              {T("==> Prognose: EESA gem. KLW-SI §41 (1)")}},
    // 7: deficits in FG2 only
    tEESAFall{"Zeile7_FG2_5_und_6", S("D=4 M=4 E=5 BI=6 GE=4"), pESA, true, false, "",
              {Punkt("Mindestanforderungen NICHT erreicht:  FG2 mindestens \"4\""),
               Punkt("Defizite erlaubt:  Erlaubt ist: FG1: kein Defizit und FG2: 2x\"5\" oder (1x\"5\" u. 1x\"6\")"),
               T("==> Prognose: ESA gem. KLW-SI §40 (3)")}},
    // 8: one 5 in FG1, one deficit in FG2
    tEESAFall{"Zeile8_FG1_5_FG2_5", S("D=4 M=5 E=5 BI=4"), pESA, true, false, "",
              {Punkt("Mindestanforderungen NICHT erreicht:  FG1 mindestens \"4\"; FG2 mindestens \"4\""),
               Punkt("Defizite erlaubt:  ") + T(Erlaubt8), T("==> Prognose: ESA gem. KLW-SI §40 (3)")}},
    // 9: one 5 in FG1, two deficits in FG2
    tEESAFall{"Zeile9_FG1_5_FG2_zwei5", S("D=4 M=5 E=5 BI=5 GE=4"), pESA, false, true, "E,M,BI",
              {Punkt("zu viele Defizite:  ") + T(Erlaubt8), T("--> Prognose: kein ESA") + NPText("E,M,BI")}},
    tEESAFall{"Zeile9_FG1_5_FG2_5_und_6", S("D=4 M=5 E=5 BI=6"), pESA, false, true, "E,M",
              {Punkt("zu viele Defizite:  ") + T(Erlaubt8), T("--> Prognose: kein ESA") + NPText("E,M")}},
    // Grade 10: ESA by promotion, without looking at the grades
    tEESAFall{"ESA_Jahrgang10", S("D=6 M=6 E=6", 0, "10"), pESA, true, false, "",
              {Punkt("ESA, wegen Versetzung in die 10. Klasse."), T("==> Abschluss: ESA gem. KLW-SI §40 (3)")}},
    // An E course counts one step better: no deficit, and the change stays for this check
    tEESAFall{"ESA_ECurs5", S("D=4 M=4 E=5E BI=4"), pESA, true, false, "",
              {Punkt("FLD-Ersetzungen: E(G):4"), T("==> Prognose: ESA gem. KLW-SI §40 (3)")},
              {T("E: FGNote 4/5")}},
    // KLW-SI 05 grades the work studies through LBAL (here computed: 6), KLW-SI 20 ignores them
    tEESAFall{"EESA_KLW05_LBALberechnet", S("D=4 M=4 E=4 GE=4 BI=3 AT=6 AW=6"), pEESA, false, false, "",
              {Punkt("Lernbereichsnote AL wurde berechnet (LBAL=\"6\")"), Punkt(FG1Zuviel)},
              {T("LBNW: Note 3/"), T("LBNW: FGNote 3/-1"), T("LBAL: Note 6/"), T("LBAL: FGNote 6/-1")}, true},
    tEESAFall{"EESA_KLW20_ALignoriert", S("D=4 M=4 E=4 GE=4 BI=3 AT=6 AW=6", 1), pEESA, true, false, "",
              {Punkt("Ignoriere Fächer: BI,AT,AW"), T("==> Prognose: EESA gem. KLW-SI §41 (1)")},
              {T("LBNW: Note 3/"), T("LBNW: FGNote 3/-1")}, true}),
    [](const testing::TestParamInfo<tEESAFall>& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(CheckESA, VollstaendigeDokuDerPruefung)
{
    tPrognoseBerechnung PB;
    PB.SetHTMLCodierung(false);
    FuelleSchueler(PB, QStringLiteral("D=4 M=5 E=5 BI=4"), 0);
    // M=5 is the one deficit in FG1 and E=5 the one in FG2, just what row 8 permits. The assertion
    // stops here on failure because the text below belongs to a passed check.
    ASSERT_TRUE(PB.CheckESA());
    // clang-format off
    EXPECT_EQ(DokuZeilen(PB), QStringList({
        u""_qs, u""_qs, u"Prüfe :"_qs, u"======="_qs,
        u"1. Fächergruppen: "_qs, u"-----------------"_qs,
        u"  - Ignoriere Fächer: LBNW,WP,LBAL,TC,HW"_qs, u"  - FG1: D(4),M(5)"_qs, u"  - FG2: E(5),BI(4)"_qs, u""_qs,
        u"2. Defizite: "_qs, u"------------"_qs,
        u"  - FG1: M"_qs, u"  - FG2: E"_qs, u""_qs,
        u"3. Analyse: "_qs, u"-----------"_qs,
        u"  - Mindestanforderungen NICHT erreicht:  FG1 mindestens \"4\"; FG2 mindestens \"4\""_qs,
        u"  - Defizite erlaubt:  Erlaubt ist: FG1: 1x\"5\" und FG2: 1x\"5\" oder 1x\"6\""_qs, u""_qs,
        u"==> Prognose: ESA gem. KLW-SI §40 (3)"_qs}));
    // clang-format on
}

TEST(CheckESA, UeberschriftVerweistAufUebersicht)
{
    // HTML encoding stays at its default, because the link exists only there; the plain heading is
    // just "Prüfe :".
    tPrognoseBerechnung PB;
    FuelleSchueler(PB, QStringLiteral("D=4 M=4 LBNW=4 E=4 BI=4"), 1);
    PB.CheckESA();
    EXPECT_TRUE(PB.PrognoseErgebnis().contains(u"<B>Prüfe <A href=\"Uebersicht_ESA\">ESA</A>:</B>"));
    PB.CheckEESA();
    EXPECT_TRUE(PB.PrognoseErgebnis().contains(u"<B>Prüfe <A href=\"Uebersicht_EESA\">EESA</A>:</B>"));
}

TEST(CheckESA, OhneAutomatischeNachpruefungKeineVersuche)
{
    tPrognoseBerechnung PB;
    PB.SetHTMLCodierung(false);
    // These are the grades of row 2, which offers D and M while the mode is on. Switched off, the
    // verdict stays negative, but the list is empty and the result line ends without any remark on
    // re-examinations.
    PB.SetNPAutoCalcMode(false);
    FuelleSchueler(PB, QStringLiteral("D=5 M=5 E=4 BI=4"), 0);
    EXPECT_FALSE(PB.CheckESA());
    EXPECT_TRUE(PB.GetNPFaecher(pESA).isEmpty());
    EXPECT_EQ(DokuZeilen(PB).last(), u"--> Prognose: kein ESA");
    EXPECT_FALSE(PB.PrognoseErgebnis().contains(u"Nachprüfung"));
}

TEST(CheckESA, NeuePruefungLeertAlteNachpruefungsliste)
{
    tPrognoseBerechnung PB;
    FuelleSchueler(PB, QStringLiteral("D=5 M=5 E=4 BI=4"), 0);
    EXPECT_FALSE(PB.CheckESA());
    EXPECT_EQ(PB.GetNPFaecher(pESA), u"D,M");
    // The object is refilled on purpose: a list kept from the first student would offer D,M to one
    // who has passed.
    FuelleSchueler(PB, QStringLiteral("D=4 M=4 E=4 BI=4"), 0);
    EXPECT_TRUE(PB.CheckESA());
    EXPECT_TRUE(PB.GetNPFaecher(pESA).isEmpty());
}

TEST(CheckESA, StelltDieNotenDesStartsWiederHer)
{
    // A previous check lifted an E course; the next starts from the Init snapshot.
    tPrognoseBerechnung PB;
    FuelleSchueler(PB, QStringLiteral("D=4E E=4E M=4E CH=4E BI=3 GE=3"), 0, QStringLiteral("10"));
    QString Ergebnis;
    // Grouping for MSA changes FG grades and leaves them changed. The next assertion makes sure of
    // it, since otherwise nothing would need restoring.
    ASSERT_TRUE(PB.SetFaecherGruppen(pMSA, Ergebnis));
    ASSERT_FALSE(AbweichungenVonInit(PB).isEmpty());
    PB.SetPrognoseErgebnis(QString());
    // In grade 10 the check would grant ESA by promotion without using the grades.
    PB.SetASDJahrgang(QStringLiteral("09"));
    EXPECT_TRUE(PB.CheckESA());
    // Only the ESA level adjustment of this check remains.
    EXPECT_EQ(AbweichungenVonInit(PB),
              QStringList({u"D: FGNote 3/4"_qs, u"E: FGNote 3/4"_qs, u"M: FGNote 3/4"_qs, u"CH: FGNote 3/4"_qs}));
}

TEST(CheckESA, FehlerInVorpruefungUndGruppenBeendenDiePruefung)
{
    tPrognoseBerechnung PB;
    PB.SetHTMLCodierung(false);
    // Both subjects belong to FG1, so FG2 stays empty and the grouping fails.
    FuelleSchueler(PB, QStringLiteral("D=4 M=4"), 0);
    EXPECT_FALSE(PB.CheckESA());
    // Skips two blank lines, then the heading and the section title, each with its underline, to
    // reach the content of section 1.
    EXPECT_EQ(DokuZeilen(PB).mid(6, 2), QStringList({u"  - Ignoriere Fächer: LBNW,WP,LBAL,TC,HW"_qs,
                                                     u"  - Fehler: FG1 und/oder FG2 enthält keine Leistungsdaten"_qs}));
    EXPECT_FALSE(PB.PrognoseErgebnis().contains(u"Prognose:"));

    // The short documentation still names the reason.
    PB.SetPrognoseErgebnis(QString());
    // Short mode drops the sections and the list dash, which leaves the heading and the bare
    // reason.
    PB.SetFullDokuMode(false);
    EXPECT_FALSE(PB.CheckESA());
    EXPECT_EQ(DokuZeilen(PB), QStringList({u""_qs, u""_qs, u"Prüfe :"_qs, u"======="_qs,
                                           u"Fehler: FG1 und/oder FG2 enthält keine Leistungsdaten"_qs}));

    PB.SetPrognoseErgebnis(QString());
    // Short mode omits the section title anyway, so its absence proves something only with the
    // full documentation on.
    PB.SetFullDokuMode(true);
    FuelleSchueler(PB, QStringLiteral("D=4 M=4 E=4 GL=3 EK=4"), 0);
    // The pre-check fails here, one step earlier than above, so the grouping section must not have
    // been started.
    EXPECT_FALSE(PB.CheckEESA());
    EXPECT_TRUE(DokuEnthaelt(PB, u"Fehler: Die Berechnung der Prognose wird abgebrochen ..."_qs));
    EXPECT_FALSE(DokuEnthaelt(PB, u"1. Fächergruppen"_qs));
}

TEST(CheckESA, SilentModeSchreibtNichts)
{
    tPrognoseBerechnung PB;
    // Silence takes precedence over the detailed trial documentation switched on next, yet the
    // trials still run, as the filled list shows.
    PB.SetSilentMode(true);
    PB.SetNPFullDokuMode(true);
    FuelleSchueler(PB, QStringLiteral("D=5 M=5 E=4 BI=4"), 0);
    EXPECT_FALSE(PB.CheckESA());
    EXPECT_EQ(PB.GetNPFaecher(pESA), u"D,M");
    EXPECT_TRUE(PB.PrognoseErgebnis().isEmpty());
}

} // namespace
