/*
 * Exercises the two stages of the MSA and MSAQ decision separately: whether the minimum grades are
 * met, and whether deficits can be compensated. GruppenZuordnen turns a grade string into a
 * prepared tPrognoseBerechnung; the parameterised tests then call one rule on it and compare
 * return value, flags and text with the table row. CheckAusgleich from the first stage tells
 * whether the second is worth running, CheckNP whether re-examination trials are. The stages are
 * not chained here, and each case works on a fresh object.
 */
#include "engine/PrognoseBerechnung.h"

#include "QStringDruck.h"
#include "SchuelerFixture.h"

#include <gtest/gtest.h>

// The minimum requirements and the compensation rules of MSA and MSAQ, one
// student per branch. The rules work on the groups already assigned, so each
// case assigns them first, as the check does. Plain-text encoding keeps the
// expected texts readable.

namespace {

// Brings an object into the state the rules expect: encoding, grades, initialised FG grades, then
// groups. Grouping can alter grades itself, so a rule may see other values than the string shows,
// for example CH=6E as a G course with 5. The function has to return void, because ASSERT_TRUE
// leaves it with a plain return.
void GruppenZuordnen(tPrognoseBerechnung& PB, const char* Noten, tPrognose Abschluss)
{
    PB.SetHTMLCodierung(false);
    FuelleSchueler(PB, QString::fromUtf8(Noten));
    PB.InitFGNoten(true);
    QString Ergebnis;
    // Prints what the grouping wrote to Ergebnis, so an unusable grade string in a row can be told
    // from a wrong rule.
    ASSERT_TRUE(PB.SetFaecherGruppen(Abschluss, Ergebnis)) << Ergebnis.toStdString();
}

// Deficits are counted in steps from the minimum of the degree. MSA asks for 4 in an E course and
// 3 in a G course, MSAQ for 3 and 2, so D=5E is one step short under MSA and two under MSAQ. The
// number of E courses is a requirement of its own, two for MSA and three for MSAQ, and missing it
// rules out compensation.
struct tMindestFall
{
    const char* Name;
    tPrognose Abschluss;
    const char* Noten;
    bool Erreicht;
    // True when the second stage is worth calling. Under MSA a lone D=5E is one step short and
    // sets it; D=5E with M=4G makes two deficits in FG1 and D=6E is two steps short, and both
    // clear it.
    bool CheckAusgleich;
    // Independent of CheckAusgleich. Under MSA CH=5G rules out compensation but allows trials,
    // while BI=4 and GL=4, which leave two 3 missing, do the reverse. Under MSAQ D=4E with WPU=4
    // sets it, but D=4E with E=4E does not.
    bool CheckNP;
    // Blanks count too: the doubled one after the colon and the trailing one in the MSAQ text for
    // FLD-Ch/Ph are part of the comparison.
    const char* Text; // the whole result text
};

// Adds nothing to the GoogleTest base; it gives the suite its name and its parameter type.
class Mindestanforderungen : public testing::TestWithParam<tMindestFall>
{
};

TEST_P(Mindestanforderungen, ErgebnisFlagsUndText)
{
    const tMindestFall& Fall = GetParam();
    tPrognoseBerechnung PB;
    GruppenZuordnen(PB, Fall.Noten, Fall.Abschluss);
    QString Ergebnis;
    // Both flags are output parameters and start with the opposite of the expected value, so a
    // branch that returns without setting them is caught.
    bool CheckAusgleich = !Fall.CheckAusgleich;
    bool CheckNP = !Fall.CheckNP;
    // The rule has to match the degree the groups were assigned for, so the same Fall.Abschluss
    // decides both.
    const bool Erreicht = Fall.Abschluss == pMSA ? PB.IsMSA(Ergebnis, CheckAusgleich, CheckNP)
                                                 : PB.IsMSAQ(Ergebnis, CheckAusgleich, CheckNP);
    EXPECT_EQ(Erreicht, Fall.Erreicht);
    EXPECT_EQ(CheckAusgleich, Fall.CheckAusgleich);
    EXPECT_EQ(CheckNP, Fall.CheckNP);
    EXPECT_EQ(Ergebnis, QString::fromUtf8(Fall.Text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(MSAUndMSAQ, Mindestanforderungen, testing::Values(
    tMindestFall{"MSA_Erreicht", pMSA,
        "D=4E E=4E M=3G WPU=4 BI=3 GE=3 CH=3G PH=4 SP=4 KU=4 RePP=4", true, false, false,
        "Mindestanforderungen erreicht:  (2xE) und (FG1: E:4,G:3,WPU:4) und (FG2: E:4,G:3,2x3 sonst 4)"},
    tMindestFall{"MSA_FLD_GKurs5", pMSA,
        "D=3E E=3E M=3G WPU=3 BI=3 CH=5G PH=4 GL=3 SP=4 KU=4 RePP=4", false, false, true,
        "Kein Ausgleich möglich bei Unterschreitung um 2NS in FLD-Ch/Ph"},
    // The third E course CH becomes a G course 5 first, which is two steps short.
    tMindestFall{"MSA_FLD_EKurs6", pMSA,
        "D=3E E=3E M=3G WPU=3 BI=3 CH=6E PH=4 GL=3 SP=4 KU=4 RePP=4", false, false, true,
        "Kein Ausgleich möglich bei Unterschreitung um 2NS in FLD-Ch/Ph"},
    tMindestFall{"MSA_FG1ZweiDefizite", pMSA,
        "D=5E E=3E M=4G WPU=3 BI=3 CH=3G PH=4 GL=3 SP=4 KU=4 RePP=4", false, false, false,
        "Kein Abschluss: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"},
    tMindestFall{"MSA_FG1Um2NS", pMSA,
        "D=6E E=3E M=3G WPU=3 BI=3 CH=3G PH=4 GL=3 SP=4 KU=4 RePP=4", false, false, false,
        "Kein Abschluss: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"},
    tMindestFall{"MSA_FG2ZweiMalUm2NS", pMSA,
        "D=3E E=3E M=3G WPU=3 BI=6 CH=3G PH=3 GL=6 SP=3 KU=4 RePP=4", false, false, false,
        "Kein Abschluss: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"},
    tMindestFall{"MSA_NurEinEKurs", pMSA,
        "D=3E E=3G M=3G WPU=3 BI=3 CH=3G PH=4 GL=3 SP=4 KU=4 RePP=4", false, false, false,
        "Mindestanforderungen NICHT erreicht:  2x\"E\""},
    tMindestFall{"MSA_FG1Defizit", pMSA,
        "D=5E E=3E M=3G WPU=3 BI=3 CH=3G PH=4 GL=3 SP=4 KU=4 RePP=4", false, true, true,
        "Mindestanforderungen NICHT erreicht:  FG1: E:4,G:3,WPU:4"},
    // Missing threes are no deficit of a subject: d2 stays 0, only t is short.
    tMindestFall{"MSA_FehlendeDreien", pMSA,
        "D=3E E=3E M=3G WPU=3 BI=4 CH=3G PH=4 GL=4 SP=4 KU=4 RePP=4", false, true, false,
        "Mindestanforderungen NICHT erreicht:  FG2: 2x\"3\""},
    tMindestFall{"MSA_AllesVerfehlt", pMSA,
        "D=5E E=3G M=3G WPU=3 BI=5 CH=3G PH=4 GL=4 SP=4 KU=4 RePP=4", false, false, false,
        "Mindestanforderungen NICHT erreicht:  2x\"E\"; FG1: E:4,G:3,WPU:4; FG2: E:4,G:3 sonst:4; FG2: 2x\"3\""},
    tMindestFall{"MSAQ_Erreicht", pMSAQ,
        "D=2E E=2E M=2E WPU=3 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3", true, false, false,
        "Mindestanforderungen erreicht:  (3xE) und (FG1: E:3,G:2,WPU:3) und (FG2: E:3,G:2 sonst:3)"},
    tMindestFall{"MSAQ_FLD_GKurs4", pMSAQ,
        "D=2E E=2E M=2E WPU=3 BI=3 CH=4G PH=3 GL=3 SP=3 KU=3 RePP=3", false, false, true,
        "Kein Ausgleich möglich bei Unterschreitung um 2NS in FLD-Ch/Ph ! "},
    tMindestFall{"MSAQ_FG2Defizit", pMSAQ,
        "D=2E E=2E M=2E WPU=3 BI=4 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3", false, true, true,
        "Mindestanforderungen NICHT erreicht:  FG2: E:3,G:2 sonst:3"},
    tMindestFall{"MSAQ_ZweiEKurse", pMSAQ,
        "D=2E E=2E M=2G WPU=3 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3", false, false, false,
        "Mindestanforderungen NICHT erreicht:  3x\"E\""},
    tMindestFall{"MSAQ_KeineBerechtigung_WPU4", pMSAQ,
        "D=4E E=2E M=2E WPU=4 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3", false, false, true,
        "Keine Berechtigung möglich bei: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"},
    tMindestFall{"MSAQ_KeineBerechtigung_FG2ZweiMalUm2NS", pMSAQ,
        "D=2E E=2E M=2E WPU=3 BI=5 CH=2G PH=3 GL=5 SP=3 KU=3 RePP=3", false, false, true,
        "Keine Berechtigung möglich bei: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"},
    tMindestFall{"MSAQ_KeineBerechtigung_OhneNP", pMSAQ,
        "D=4E E=4E M=2E WPU=3 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3", false, false, false,
        "Keine Berechtigung möglich bei: (FG1: 2x1NS oder 1x2NS) oder (FG2: 2x2NS)"}),
    [](const testing::TestParamInfo<tMindestFall>& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(Mindestanforderungen, OhneAutomatischeNachpruefungKeinCheckNP)
{
    // The student is the one from MSA_FG1Defizit, where D=5E sets both flags. With automatic
    // re-examination off only CheckNP may change, because compensation does not depend on that
    // mode.
    tPrognoseBerechnung PB;
    GruppenZuordnen(PB, "D=5E E=3E M=3G WPU=3 BI=3 CH=3G PH=4 GL=3 SP=4 KU=4 RePP=4", pMSA);
    // Set after the grouping, so the rule has to take the mode into account when it is called.
    PB.SetNPAutoCalcMode(false);
    QString Ergebnis;
    bool CheckAusgleich = false;
    // Starts true so that the rule has to clear it; CheckAusgleich starts false because it must be
    // set.
    bool CheckNP = true;
    EXPECT_FALSE(PB.IsMSA(Ergebnis, CheckAusgleich, CheckNP));
    EXPECT_TRUE(CheckAusgleich);
    EXPECT_FALSE(CheckNP);
}

// What can compensate depends on course and group. Under MSA D=3E or M=3E can, but D=4E and M=3G
// cannot; in FG2 SP=2 or CH=2G can, but BI=3 cannot. Under MSAQ D=2E can and D=3E cannot.
struct tAusgleichFall
{
    const char* Name;
    tPrognose Abschluss;
    const char* Noten;
    // Subject currently being tried in a re-examination, empty for none. With CH=4G and SP=2 under
    // MSA, SP makes up for CH while this is empty; with "SP" here the same grades fail.
    const char* NPFach;
    // Depends on the number and place of the deficits. Under MSA D=5E with M=3E passes in FG1 and
    // CH=4G with SP=2 passes in FG2, but both together fail, whereas MSAQ accepts one compensated
    // deficit in each group. Under MSA a single KU=5 is disregarded, while KU=6 with RePP=6 is too
    // much.
    bool Erreicht;
    // Not simply the opposite of Erreicht. D=6E under MSA fails without trials, while D=5E under
    // MSAQ, also two steps short, fails with them. Under MSAQ D=4E with the rest of FG1 at 3 gets
    // no trials, but WPU=4 with the rest at 3 does.
    bool CheckNP;
    // A group at its bare minimum writes no line, so with MSA_FG1_KNAPP the text starts at FG2.
    // Among the deficits, 1x3 and 2x3 count the missing 3: BI=4 CH=3G GL=4 gives 2x3, so the 3 in
    // CH does not count towards the two required.
    const char* Text; // the whole result text; CR LF is the plain-text line break
};

// Instantiated twice below, once for each degree, with the same test body.
class Ausgleichsregelung : public testing::TestWithParam<tAusgleichFall>
{
};

TEST_P(Ausgleichsregelung, ErgebnisCheckNPUndText)
{
    const tAusgleichFall& Fall = GetParam();
    tPrognoseBerechnung PB;
    // The first stage is skipped, so a row may hold grades it would already have turned away, such
    // as D=6E under MSA, for which IsMSA clears CheckAusgleich.
    GruppenZuordnen(PB, Fall.Noten, Fall.Abschluss);
    QString Ergebnis;
    // Inverted like the flags of the first stage, so an unwritten CheckNP shows up as a failure.
    bool CheckNP = !Fall.CheckNP;
    const QString NPFach = QString::fromUtf8(Fall.NPFach);
    // NPFach reaches only the rule, not the grouping: the subject keeps its grade and its place in
    // the groups and merely stops counting as compensation.
    const bool Erreicht = Fall.Abschluss == pMSA ? PB.CheckMSAAusgleich(Ergebnis, CheckNP, NPFach)
                                                 : PB.CheckMSAQAusgleich(Ergebnis, CheckNP, NPFach);
    EXPECT_EQ(Erreicht, Fall.Erreicht);
    EXPECT_EQ(CheckNP, Fall.CheckNP);
    EXPECT_EQ(Ergebnis, QString::fromUtf8(Fall.Text));
}

// FG1 of the MSA cases: D, E and WPU can compensate (E course or no level, 1 to 3).
#define MSA_FG1 "D=3E E=3E M=3G WPU=3 "
// FG1 without any compensation.
#define MSA_FG1_KNAPP "D=4E E=4E M=3G WPU=4 "
// FG2 with exactly the two threes the rule asks for, nothing to compensate.
#define MSA_FG2 "BI=3 CH=3G GL=3 "
// All of FG1 sits exactly on the MSAQ minimum, so deficits in FG2 get no help from here. These
// macros are string literals that the compiler joins with their neighbours; the blank at the end
// keeps the next subject apart.
#define MSAQ_FG1_KNAPP "D=3E E=3E M=3E WPU=3 "
// Every grade is just sufficient: 2 for CH as a G course, 3 for the others. BI is left out because
// each case puts its own value in front: BI=3 is neutral, BI=6 is three steps short.
#define MSAQ_FG2 "CH=2G PH=3 GL=3 KU=3 RePP=3 "

// clang-format off
INSTANTIATE_TEST_SUITE_P(MSA, Ausgleichsregelung, testing::Values(
    tAusgleichFall{"Um3NS", pMSA, "D=3E E=3E M=6G WPU=3 " MSA_FG2 "PH=4 SP=4", "", false, false,
        "- Unterschreitung um mindestens 3 Notenstufen (M)"},
    tAusgleichFall{"OhneDefizite", pMSA, MSA_FG1 MSA_FG2 "PH=4 SP=4", "", true, false,
        "FG1: mögl. Ausgleiche: D,E,WPU"},
    tAusgleichFall{"FG1ZweiDefizite", pMSA, "D=5E E=5E M=3G WPU=3 " MSA_FG2 "PH=4 SP=4", "", false, true,
        "FG1: Defizite: D,E / Ausgleich: WPU d.h. mindestens 2 Defizite !"},
    tAusgleichFall{"FG1Um2NS", pMSA, "D=6E E=3E M=3G WPU=3 " MSA_FG2 "PH=4 SP=4", "", false, false,
        "FG1: Defizit: D / Ausgleiche: E,WPU d.h. Unterschreitung um mindestens 2 Notenstufen !"},
    tAusgleichFall{"FG1OhneAusgleich", pMSA, "D=5E E=4E M=3G WPU=4 " MSA_FG2 "PH=4 SP=4", "", false, true,
        "FG1: Defizit: D ->d.h. Kein Ausgleich für Defizit !"},
    tAusgleichFall{"FG1AusgleichDurchM", pMSA, "D=5E E=3G M=3E WPU=4 " MSA_FG2 "PH=4 SP=4", "", true, false,
        "FG1: Defizit: D / Ausgleich: M"},
    tAusgleichFall{"EineDrei_KeineVier", pMSA, MSA_FG1 "BI=3 CH=3G GL=5", "", false, true,
        "FG1: mögl. Ausgleiche: D,E,WPU\r\nFG2: Defizite: GL,1x3\r\n"
        "FG2 (andere Fächer): fehlende 3 kann nicht ausgeglichen werden !"},
    tAusgleichFall{"EineDrei_NichtsZumAusgleich", pMSA, MSA_FG1_KNAPP "BI=3 CH=3G GL=4 PH=4", "", false, true,
        "FG2: Defizit: 1x3\r\nFG2 (andere Fächer): fehlende 3 kann nicht ausgeglichen werden !"},
    tAusgleichFall{"EineDrei_DurchEinsOderZwei", pMSA, MSA_FG1_KNAPP "BI=4 CH=3G GL=4 SP=2", "", true, false,
        "FG2: Defizit: 1x3 / Ausgleich: SP\r\n"
        "FG2 (andere Fächer): fehlende 3 kann ausgeglichen werden durch SP !"},
    tAusgleichFall{"EineDrei_DurchFLD", pMSA, MSA_FG1_KNAPP "BI=3 CH=2G GL=4", "", true, false,
        "FG2: Defizit: 1x3 / Ausgleich: CH\r\n"
        "FG2 (andere Fächer): fehlende \"3\" kann ausgeglichen werden (durch FLD-Ch/Ph) !"},
    tAusgleichFall{"EineDrei_DurchFG1", pMSA, MSA_FG1 "BI=3 CH=3G GL=4", "", true, false,
        "FG1: mögl. Ausgleiche: D,E,WPU\r\nFG2: Defizit: 1x3\r\n"
        "FG2 (andere Fächer): fehlende 3 kann ausgeglichen werden (durch FG1) !"},
    tAusgleichFall{"EineDrei_EinDefizitBleibtUnberuecksichtigt", pMSA, MSA_FG1 "BI=3 CH=3G GL=4 KU=5", "", true, false,
        "FG1: mögl. Ausgleiche: D,E,WPU\r\nFG2: Defizite: KU,1x3\r\n"
        "FG2 (andere Fächer): fehlende 3 kann ausgeglichen werden (durch FG1) !\r\n"
        "FG2 (andere Fächer): 1 Defizit um bis 2 NS bleibt unberücksichtigt !"},
    tAusgleichFall{"EineDrei_ZweiDefizite", pMSA, MSA_FG1 "BI=3 CH=3G GL=4 KU=5 RePP=6", "", false, true,
        "FG1: mögl. Ausgleiche: D,E,WPU\r\nFG2: Defizite: RePP,KU,1x3\r\n"
        "FG2 (andere Fächer): fehlende 3 kann ausgeglichen werden (durch FG1) !\r\n"
        "FG2 (andere Fächer): Ausgleich für Defizit(e) nicht möglich!"},
    tAusgleichFall{"ZweiFehlendeDreien", pMSA, MSA_FG1 "BI=4 CH=3G GL=4", "", false, true,
        "FG1: mögl. Ausgleiche: D,E,WPU\r\nFG2: Defizit: 2x3\r\n"
        "FG2 (andere Fächer): zwei fehlende 3 können nicht ausgeglichen werden !"},
    tAusgleichFall{"EinDefizitOhneNiveauBleibtUnberuecksichtigt", pMSA, MSA_FG1 MSA_FG2 "KU=5", "", true, false,
        "FG1: mögl. Ausgleiche: D,E,WPU\r\nFG2: Defizit: KU\r\n"
        "FG2 (andere Fächer): 1 Defizit um bis 2 NS bleibt unberücksichtigt !"},
    tAusgleichFall{"ZuVieleDefizite", pMSA, MSA_FG1 "BI=3 CH=4G GL=3 KU=5 RePP=5", "", false, true,
        "FG1: mögl. Ausgleiche: D,E,WPU\r\nFG2: Defizite: CH,RePP,KU\r\n"
        "FG2 (andere Fächer): 1 Defizit um bis 2 NS bleibt unberücksichtigt ! d.h. zu viele Defizite (CH,RePP,KU)!"},
    tAusgleichFall{"ZuVieleDefiziteUm2NS", pMSA, MSA_FG1 MSA_FG2 "KU=6 RePP=6", "", false, false,
        "FG1: mögl. Ausgleiche: D,E,WPU\r\nFG2: Defizite: RePP,KU\r\n"
        "FG2 (andere Fächer): 1 Defizit um bis 2 NS bleibt unberücksichtigt ! d.h. zu viele Defizite (RePP,KU)!"},
    tAusgleichFall{"AusgleichInFG2", pMSA, MSA_FG1_KNAPP "BI=3 CH=4G GL=3 SP=2", "", true, false,
        "FG2: Defizit: CH / Ausgleich: SP d.h. Ausgleich (FG2) möglich!"},
    tAusgleichFall{"AusgleichAusFG1", pMSA, MSA_FG1 "BI=3 CH=4G GL=3", "", true, false,
        "FG1: mögl. Ausgleiche: D,E,WPU\r\nFG2: Defizit: CH d.h. Ausgleich (FG1) möglich!"},
    tAusgleichFall{"AusgleichNichtMoeglich", pMSA, MSA_FG1_KNAPP "BI=3 CH=4G GL=3", "", false, true,
        "FG2: Defizit: CH d.h. Ausgleich NICHT möglich!"},
    tAusgleichFall{"AusgleichInBeidenGruppen", pMSA, "D=5E E=3G M=3E WPU=4 BI=3 CH=4G GL=3 SP=2", "", false, true,
        "FG1: Defizit: D / Ausgleich: M\r\nFG2: Defizit: CH / Ausgleich: SP d.h. Ausgleich (FG2) möglich!\r\n"
        "Ausgleich in FG1 UND FG2 NICHT möglich!"},
    // The subject under trial re-examination does not compensate.
    tAusgleichFall{"NPFachGleichtNichtAus", pMSA, MSA_FG1_KNAPP "BI=3 CH=4G GL=3 SP=2", "SP", false, true,
        "FG2: Defizit: CH d.h. Ausgleich NICHT möglich!"}),
    [](const testing::TestParamInfo<tAusgleichFall>& Info) { return std::string(Info.param.Name); });

// Names such as Um3NS and FG1ZweiDefizite occur in the MSA table too; the prefix keeps the full
// test names apart. In FG2 the compensations have to match the deficits in number: BI=4 and PH=4
// need two, which SP=2 and the spare D=2E from FG1 supply, while MSAQ_FG1_KNAPP with no better
// grade in FG2 supplies none. BI, PH, GL and KU at 4 make four deficits and exceed the limit of
// three.
INSTANTIATE_TEST_SUITE_P(MSAQ, Ausgleichsregelung, testing::Values(
    tAusgleichFall{"Um3NS", pMSAQ, "D=2E E=2E M=2E WPU=3 BI=6 " MSAQ_FG2, "", false, false,
        "Unterschreitung um mindestens 3 Notenstufen (BI)"},
    tAusgleichFall{"FG1ZweiDefizite", pMSAQ, "D=4E E=4E M=2E WPU=3 BI=3 " MSAQ_FG2, "", false, true,
        "FG1: Defizite: D,E / Ausgleich: M d.h. mindestens 2 Defizite !"},
    tAusgleichFall{"FG1Um2NS", pMSAQ, "D=5E E=2E M=2E WPU=3 BI=3 " MSAQ_FG2, "", false, true,
        "FG1: Defizit: D / Ausgleiche: E,M d.h. Unterschreitung um mindestens 2 Notenstufen !"},
    tAusgleichFall{"FG1KeinAusgleich_WPU3", pMSAQ, "D=4E E=3E M=3E WPU=3 BI=3 " MSAQ_FG2, "", false, false,
        "FG1: Defizit: D -> Kein Ausgleich, NP in WPU (3 auf 2) nicht möglich !"},
    tAusgleichFall{"FG1KeinAusgleich_WPU4", pMSAQ, "D=3E E=3E M=3E WPU=4 BI=3 " MSAQ_FG2, "", false, true,
        "FG1: Defizit: WPU d.h. Kein Ausgleich !"},
    tAusgleichFall{"FG1Ausgleich", pMSAQ, "D=4E E=2E M=3E WPU=3 BI=3 " MSAQ_FG2, "", true, false,
        "FG1: Defizit: D / Ausgleich: E"},
    tAusgleichFall{"FG2MehrAlsDreiDefizite", pMSAQ, "D=2E E=2E M=2E WPU=3 BI=4 CH=2G PH=4 GL=4 KU=4 RePP=3", "",
        false, true,
        "FG2: Defizite: BI,PH,GL,KU\r\nFG2: Mehr als 3 Defizite um mind. 1 NS !"},
    tAusgleichFall{"AusgleicheReichenNicht", pMSAQ, MSAQ_FG1_KNAPP "BI=4 CH=2G PH=4 GL=3 KU=3 RePP=3", "", false,
        true, "FG2: Defizite: BI,PH d.h. Ausgleiche reichen nicht aus!"},
    tAusgleichFall{"FG1AusgleichUebrig", pMSAQ, "D=2E E=3E M=3E WPU=3 BI=4 CH=2G PH=4 GL=3 SP=2", "", true, false,
        "FG2: Defizite: BI,PH / Ausgleich: SP / FG1-Ausgleich: D"},
    // One deficit compensated in each group: allowed under MSAQ.
    tAusgleichFall{"AusgleichInBeidenGruppen", pMSAQ, "D=4E E=2E M=3E WPU=3 BI=4 CH=2G PH=3 GL=3 SP=2", "", true,
        false, "FG1: Defizit: D / Ausgleich: E\r\nFG2: Defizit: BI / Ausgleich: SP"},
    tAusgleichFall{"NPFachGleichtNichtAus", pMSAQ, "D=4E E=2E M=3E WPU=3 BI=4 CH=2G PH=3 GL=3 SP=2", "SP", false,
        true, "FG1: Defizit: D / Ausgleich: E\r\nFG2: Defizit: BI d.h. Ausgleiche reichen nicht aus!"}),
    [](const testing::TestParamInfo<tAusgleichFall>& Info) { return std::string(Info.param.Name); });
// clang-format on

} // namespace
