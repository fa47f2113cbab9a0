#include "engine/PrognoseBerechnung.h"

#include "QStringDruck.h"
#include "SchuelerFixture.h"

#include <gtest/gtest.h>

// The whole checks of MSA and MSAQ: result, result line, re-examination list
// and the trials behind it (documented in full here, in plain text).

namespace {

// Plain text lets the result lines be compared literally, and the full mode makes the single
// trials visible in the documentation. Both must be set before a check writes its text. In the
// grade string a letter after the grade is the course level, so D=4E is a 4 in an E course.
void Vorbereiten(tPrognoseBerechnung& PB, const QString& Noten)
{
    PB.SetHTMLCodierung(false);
    PB.SetNPFullDokuMode(true);
    FuelleSchueler(PB, Noten);
}

struct tPruefungsFall
{
    // Becomes the suffix of the generated test name, so it must be unique within its table and
    // consist of letters and digits.
    const char* Name;
    tPrognose Abschluss;
    const char* Noten;
    bool Erreicht;
    // Compared as one string, so the order of the subjects is part of the expectation: "BI,PH" and
    // "PH,BI" are different results.
    const char* NPFaecher;
    const char* Ergebniszeile; // the last line of the check
    const char* AuchImText;    // a further text the documentation holds; may be empty
};

// Both tables below feed this one suite. The cases hold UTF-8 literals, so expected lines can be
// put together from neighbouring literals and are converted inside the test body.
class AbschlussPruefung : public testing::TestWithParam<tPruefungsFall>
{
};

TEST_P(AbschlussPruefung, ErgebnisZeileUndNachpruefungsfaecher)
{
    const tPruefungsFall& Fall = GetParam();
    tPrognoseBerechnung PB;
    Vorbereiten(PB, QString::fromUtf8(Fall.Noten));
    const bool Erreicht = Fall.Abschluss == pMSA ? PB.CheckMSA() : PB.CheckMSAQ();
    EXPECT_EQ(Erreicht, Fall.Erreicht);
    EXPECT_EQ(PB.GetNPFaecher(Fall.Abschluss), QString::fromUtf8(Fall.NPFaecher));
    EXPECT_EQ(DokuZeilen(PB).last(), QString::fromUtf8(Fall.Ergebniszeile)) << PB.PrognoseErgebnis().toStdString();
    if (*Fall.AuchImText) {
        EXPECT_TRUE(DokuEnthaelt(PB, QString::fromUtf8(Fall.AuchImText))) << PB.PrognoseErgebnis().toStdString();
    }
    EXPECT_FALSE(PB.CheckNPAnalyseAktiv());
}

// The counselling runs the checks silently, where the rules count without
// building the code lists: the decision and the re-examination list stay the same.
TEST_P(AbschlussPruefung, StummDasselbeErgebnis)
{
    const tPruefungsFall& Fall = GetParam();
    tPrognoseBerechnung PB;
    Vorbereiten(PB, QString::fromUtf8(Fall.Noten));
    PB.SetSilentMode(true);
    const bool Erreicht = Fall.Abschluss == pMSA ? PB.CheckMSA() : PB.CheckMSAQ();
    EXPECT_EQ(Erreicht, Fall.Erreicht);
    EXPECT_EQ(PB.GetNPFaecher(Fall.Abschluss), QString::fromUtf8(Fall.NPFaecher));
    EXPECT_TRUE(PB.PrognoseErgebnis().isEmpty());
}

#define KEINE_NP ", KEINE Nachprüfungsmöglichkeiten gem. KLW-SI §44 (2), (3)"
#define NP_IN(F) ", Nachprüfungsmöglichkeite(en) in " F " gem. KLW-SI §44 (2), (3)"

// clang-format off
INSTANTIATE_TEST_SUITE_P(MSA, AbschlussPruefung, testing::Values(
    tPruefungsFall{"Direkt", pMSA, "D=4E E=4E M=3G WPU=4 BI=3 GE=3 CH=3G PH=4 SP=4 KU=4 RePP=4", true, "",
        "==> Prognose: MSA gem. KLW-SI §42 (3)", "Mindestanforderungen erreicht: "},
    tPruefungsFall{"Ausgleich", pMSA, "D=5E E=3G M=3E WPU=4 BI=3 CH=3G GL=3 PH=4 SP=4", true, "",
        "==> Prognose: MSA wegen Ausgleichsregelung gem. KLW-SI §42 (3)", "FG1: Defizit: D / Ausgleich: M"},
    tPruefungsFall{"NachpruefungWPU", pMSA, "D=4E E=4E M=3G WPU=5 BI=3 CH=3G PH=4 GL=3 SP=4 KU=4 RePP=4", false, "WPU",
        "--> Prognose: kein MSA gem. KLW-SI §42 (3)" NP_IN("WPU"), "kein MSA, KEINE Ausgleichsregelung"},
    // WPU 5 -> 4 leaves PH 5, which is disregarded; PH 5 -> 4 leaves WPU 5 without compensation.
    tPruefungsFall{"NachpruefungNurInEinemFach", pMSA,
        "D=4E E=4E M=3G WPU=5 BI=3 CH=3G PH=5 GL=3 SP=4 KU=4 RePP=4", false, "WPU",
        "--> Prognose: kein MSA gem. KLW-SI §42 (3)" NP_IN("WPU"), "  - kein MSA !"},
    tPruefungsFall{"ZuVieleDefiziteOhneNachpruefung", pMSA,
        "D=3E E=3E M=3G WPU=3 BI=3 CH=4G PH=5 GL=3 SP=4 KU=5 RePP=5", false, "",
        "--> Prognose: kein MSA, KEINE Ausgleichsregelung gem. KLW-SI §42 (3)" KEINE_NP, "zu viele Defizite"},
    tPruefungsFall{"NurEinEKurs", pMSA, "D=3E E=3G M=3G WPU=3 BI=3 CH=3G PH=4 GL=3 SP=4 KU=4 RePP=4", false, "",
        "--> Prognose: kein MSA gem. KLW-SI §42 (3)" KEINE_NP, "kein Ausgleich möglich !"},
    // FLD two steps short: no compensation check, but CH one step better is compensated by SP.
    tPruefungsFall{"FLDNachpruefungMitAusgleich", pMSA,
        "D=3E E=3E M=3G WPU=3 BI=3 CH=5G PH=4 GL=3 SP=2 KU=4 RePP=4", false, "CH",
        "--> Prognose: kein MSA gem. KLW-SI §42 (3)" NP_IN("CH"), "MSA - wegen Ausgleichsregelung !"},
    // Every four without level, made a three, can make up the second missing three through FG1.
    tPruefungsFall{"FehlendeDreiDurchNachpruefung", pMSA,
        "D=3E E=3E M=3G WPU=3 BI=4 CH=3G PH=4 GL=4 SP=4 KU=4 RePP=4", false, "BI,PH,GL,RePP,SP,KU",
        "--> Prognose: kein MSA gem. KLW-SI §42 (3)" NP_IN("BI,PH,GL,RePP,SP,KU"),
        "Prüfe Fächer (wg. fehlende 3): BI,PH,GL,RePP,SP,KU"},
    // A G course 4 is tried as such.
    tPruefungsFall{"GKursVier", pMSA, "D=4E E=4E M=3G WPU=4 BI=3 CH=4G PH=4 GL=3 SP=4 KU=4 RePP=4", false, "CH",
        "--> Prognose: kein MSA gem. KLW-SI §42 (3)" NP_IN("CH"), "Prüfe wg. Defizit: CH"}),
    [](const testing::TestParamInfo<tPruefungsFall>& Info) { return std::string(Info.param.Name); });

// For MSAQ the bar is one grade higher: a WPU 4 is already a deficit, and a trial lifts it to 3.
// In "NachpruefungErreichtMSAQDirekt" that is the one deficit, so the trial succeeds without
// compensation. "KeinAusgleichOhneNachpruefung" has its deficit in D, a main subject, so nothing
// is tried and the line ends without a re-examination text, unlike "ZweiEKurse", which ends with
// KEINE_NP.
INSTANTIATE_TEST_SUITE_P(MSAQ, AbschlussPruefung, testing::Values(
    tPruefungsFall{"Direkt", pMSAQ, "D=2E E=2E M=2E WPU=3 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3", true, "",
        "==> Prognose: MSAQ gem. KLW-SI §43 (4)", ""},
    tPruefungsFall{"Ausgleich", pMSAQ, "D=2E E=3E M=3E WPU=3 BI=4 CH=2G PH=4 GL=3 SP=2 KU=3 RePP=3", true, "",
        "==> Prognose: MSAQ wegen Ausgleichsregelung gem. KLW-SI §43 (4)", "FG1-Ausgleich: D"},
    // WPU 4 -> 3 leaves the BI deficit, which SP compensates; the trial of BI alone fails.
    tPruefungsFall{"NachpruefungWPU", pMSAQ, "D=3E E=3E M=3E WPU=4 BI=4 CH=2G PH=3 GL=3 SP=2 KU=3 RePP=3", false,
        "WPU", "--> Prognose: kein MSAQ gem. KLW-SI §43 (3)" NP_IN("WPU"), "MSAQ - wegen Ausgleichsregelung !"},
    tPruefungsFall{"NachpruefungErreichtMSAQDirekt", pMSAQ,
        "D=3E E=3E M=3E WPU=4 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3", false, "WPU",
        "--> Prognose: kein MSAQ gem. KLW-SI §43 (3)" NP_IN("WPU"), "  - MSAQ !"},
    tPruefungsFall{"KeinAusgleichOhneNachpruefung", pMSAQ,
        "D=4E E=3E M=3E WPU=3 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3", false, "",
        "--> Prognose: kein MSAQ, KEINE Ausgleichsregelung gem. KLW-SI §43 (4)",
        "Kein Ausgleich, NP in WPU (3 auf 2) nicht möglich !"},
    tPruefungsFall{"ZweiEKurse", pMSAQ, "D=3E E=3E M=3G WPU=3 BI=3 CH=3G PH=4 GL=3 SP=4 KU=4 RePP=4", false, "",
        "--> Prognose: kein MSAQ gem. KLW-SI §43 (3)" KEINE_NP, "keine Ausgleichsmöglichkeiten"},
    // No compensation check; D is no re-examination subject, WPU 4 -> 3 leaves D compensated by E.
    tPruefungsFall{"KeineBerechtigungMitNachpruefung", pMSAQ,
        "D=4E E=2E M=2E WPU=4 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3", false, "WPU",
        "--> Prognose: kein MSAQ gem. KLW-SI §43 (3)" NP_IN("WPU"), "Nachprüfungsmöglichkeiten werden untersucht"}),
    [](const testing::TestParamInfo<tPruefungsFall>& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(NachpruefungMSA, EKursDenDieNiveauersetzungZumGKursMachteWirdAlsEKursGeprueft)
{
    // D, E and CH as E courses: CH 5 becomes a G course 4 for MSA, which no
    // compensation covers. The trial puts it back to the E course 5.
    tPrognoseBerechnung PB;
    Vorbereiten(PB, QStringLiteral("D=4E E=4E M=3G WPU=4 BI=3 CH=5E PH=4 GL=3 SP=4 KU=4 RePP=4"));
    EXPECT_FALSE(PB.CheckMSA());
    EXPECT_EQ(PB.GetNPFaecher(pMSA), u"CH");
    // The replacement improves the grade by one while lowering the course, 5 in E to 4 in G, and a
    // 4 in a G course is still a deficit for MSA.
    EXPECT_TRUE(DokuEnthaelt(PB, QStringLiteral("FLD-Ersetzungen: CH(G):4")));
    EXPECT_TRUE(DokuEnthaelt(PB, QStringLiteral("Nachprüfung in CH (Chemie): 5 auf 4")));
    // This wording belongs to G courses tried as such, as in the case "GKursVier". Its absence
    // shows that CH went through the E course path.
    EXPECT_FALSE(DokuEnthaelt(PB, QStringLiteral("Prüfe wg. Defizit: CH")));
    // The restored E course stays until the next check starts from Init.
    const tPFach CH = PB.GetFach(PB.GetFachIndexByFK(QStringLiteral("CH"), false));
    // Level and group grade are both back at their starting values, E and 5, instead of the
    // replaced G and 4. Code that reads the subject after the check therefore sees the E course.
    EXPECT_EQ(CH.Niveau, u"E");
    EXPECT_EQ(CH.FGNote, 5);
}

TEST(NachpruefungMSA, ProbeNotenWerdenZurueckgesetzt)
{
    tPrognoseBerechnung PB;
    // Same grades as in "FehlendeDreiDurchNachpruefung", where six subjects are raised from 4 to 3
    // one after the other. With just two E courses there is no replacement either, so any
    // difference from Init would be a trial grade left behind, which would falsify the following
    // trial.
    Vorbereiten(PB, QStringLiteral("D=3E E=3E M=3G WPU=3 BI=4 CH=3G PH=4 GL=4 SP=4 KU=4 RePP=4"));
    EXPECT_FALSE(PB.CheckMSA());
    EXPECT_TRUE(AbweichungenVonInit(PB).isEmpty()) << AbweichungenVonInit(PB).join(u"; ").toStdString();
}

TEST(NachpruefungMSAQ, HauptfaecherWerdenNichtGeprueft)
{
    tPrognoseBerechnung PB;
    Vorbereiten(PB, QStringLiteral("D=4E E=2E M=2E WPU=4 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3"));
    EXPECT_FALSE(PB.CheckMSAQ());
    // D counts as a deficit and is listed, although it is not tried afterwards.
    EXPECT_TRUE(DokuEnthaelt(PB, QStringLiteral("Fächer mit Defiziten: D,WPU")));
    // The blank after D matters: a tried subject is followed by its full name in brackets, and
    // without the blank any subject starting with D would match.
    EXPECT_FALSE(DokuEnthaelt(PB, QStringLiteral("Nachprüfung in D ")));
    EXPECT_TRUE(DokuEnthaelt(PB, QStringLiteral("Nachprüfung in WPU (WPU-Fach): 4 auf 3")));
}

TEST(NachpruefungMSAQ, OhneDefiziteKeineVersuche)
{
    tPrognoseBerechnung PB;
    Vorbereiten(PB, QStringLiteral("D=2E E=2E M=2E WPU=3 BI=3 CH=2G PH=3 GL=3 SP=3 KU=3 RePP=3"));
    QString Ergebnis;
    // CheckMSAQ normally builds the subject groups before the trials. As NachpruefungMSAQ is
    // called directly here, the groups must be set up first, and the test stops if that fails. The
    // grades reach MSAQ directly, so the search for deficits finds none.
    ASSERT_TRUE(PB.SetFaecherGruppen(pMSAQ, Ergebnis));
    PB.NachpruefungMSAQ();
    EXPECT_TRUE(DokuEnthaelt(PB, QStringLiteral("Fächer mit Defiziten: keine Fächer gefunden")));
    EXPECT_TRUE(PB.GetNPFaecher(pMSAQ).isEmpty());
}

TEST(Nachpruefung, OhneAutomatikKeineVersucheUndKeinHinweis)
{
    tPrognoseBerechnung PB;
    // These grades give WPU as a re-examination subject in the table above. With the search off,
    // the result line ends after the paragraph and the list stays empty, although WPU 4 would be
    // enough.
    Vorbereiten(PB, QStringLiteral("D=4E E=4E M=3G WPU=5 BI=3 CH=3G PH=4 GL=3 SP=4 KU=4 RePP=4"));
    PB.SetNPAutoCalcMode(false);
    EXPECT_FALSE(PB.CheckMSA());
    EXPECT_EQ(DokuZeilen(PB).last(), u"--> Prognose: kein MSA, KEINE Ausgleichsregelung gem. KLW-SI §42 (3)");
    EXPECT_FALSE(DokuEnthaelt(PB, QStringLiteral("Nachprüfung in")));
    EXPECT_TRUE(PB.GetNPFaecher(pMSA).isEmpty());

    // The MSAQ counterpart, again with grades for which the table finds WPU. Without trials the
    // line names paragraph (4) and the missing compensation, where the table expects (3) and the
    // subject.
    Vorbereiten(PB, QStringLiteral("D=3E E=3E M=3E WPU=4 BI=4 CH=2G PH=3 GL=3 SP=2 KU=3 RePP=3"));
    PB.SetNPAutoCalcMode(false);
    EXPECT_FALSE(PB.CheckMSAQ());
    EXPECT_EQ(DokuZeilen(PB).last(), u"--> Prognose: kein MSAQ, KEINE Ausgleichsregelung gem. KLW-SI §43 (4)");
    EXPECT_FALSE(DokuEnthaelt(PB, QStringLiteral("Nachprüfung in")));
}

TEST(AbschlussPruefung, VorpruefungBeendetDiePruefung)
{
    // Grade level 10 needs a level in D as well.
    tPrognoseBerechnung PB;
    PB.SetHTMLCodierung(false);
    // D=3 has no course letter, so D has no level. The grade level is passed here, which
    // Vorbereiten does not offer.
    FuelleSchueler(PB, QStringLiteral("D=3 E=3E M=3E WPU=3 BI=3 CH=3G GL=3 SP=3"), 0, QStringLiteral("10"));
    EXPECT_FALSE(PB.CheckMSA());
    EXPECT_TRUE(DokuEnthaelt(PB, QStringLiteral("Eine FLD muss in D, E <B>und</B> M vorhanden sein!")));
    // The heading of the group stage is absent, so the check ended before any subject was sorted
    // into a group.
    EXPECT_FALSE(DokuEnthaelt(PB, QStringLiteral("1. Fächergruppen")));
    // Emptied so that the sentence found next must come from the MSAQ check and not from the MSA
    // check before it.
    PB.SetPrognoseErgebnis(QString());
    EXPECT_FALSE(PB.CheckMSAQ());
    EXPECT_TRUE(DokuEnthaelt(PB, QStringLiteral("Eine FLD muss in D, E <B>und</B> M vorhanden sein!")));
    EXPECT_FALSE(DokuEnthaelt(PB, QStringLiteral("1. Fächergruppen")));
}

} // namespace
