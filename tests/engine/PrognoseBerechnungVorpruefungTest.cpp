/*
 * Runs VorpruefungNoten, the check of grades ahead of a forecast, on students written as short
 * grade strings. FuelleSchueler loads such a string into a fresh calculator; the check returns
 * whether the grades pass and puts the problem texts into its output argument. For pEESA it also
 * computes missing learning-area grades if SetLBNotenBerechnen was switched on beforehand. Two
 * parameterised suites cover problems and computed grades, and single tests cover the
 * documentation lines and the info text.
 */
#include "engine/PrognoseBerechnung.h"

#include "QStringDruck.h"
#include "SchuelerFixture.h"

#include <gtest/gtest.h>

namespace {

// These texts are compared character by character, bold tags included, so a changed wording in the
// calculator must be repeated here.
const char* const FLD_EM = "Prognose: MSA/MSAQ: Eine FLD muss in E <B>und</B> M vorhanden sein!";
const char* const FLD_DEM = "Prognose: MSA/MSAQ: Eine FLD muss in D, E <B>und</B> M vorhanden sein!";
const char* const GL05 = "KLW-SI 05: Wenn GL-Note vergeben, sind Einzelnoten in EK, GE oder PK <B>nicht</B> zulässig!";
const char* const GL20 = "KLW-SI 20: Wenn GL-Note vergeben, sind Einzelnoten in EK, GE oder WP <B>nicht</B> zulässig!";
const char* const CHundPH = "Eine FLD in CH <B>und</B> PH ist nicht zulässig!";
const char* const CHoderPH = "Prognose: MSA/MSAQ: Eine FLD muss in CH <B>oder</B> in PH stattfinden!";

struct tVorpruefungsFall
{
    const char* Name;
    tSchueler Schueler;
    tPrognose Prognose;
    QStringList Probleme; // in the order of the tests; empty: passes
};

// Year and half-year matter for the level check. D without a level passes for pMSA in the first
// half of year "09" but is reported in the second. In year "08" pMSAQ asks for levels in E and M,
// not D. A year written "9" is not treated like "09", so the same kind of grades passes.
class Vorpruefung : public testing::TestWithParam<tVorpruefungsFall>
{
};

TEST_P(Vorpruefung, PrueftInDerReihenfolgeDerTests)
{
    const tVorpruefungsFall& Fall = GetParam();
    tPrognoseBerechnung PB;
    FuelleSchueler(PB, Fall.Schueler);
    QString Ergebnis;
    // Verdict and text are checked together. An empty list joins to an empty text, so a passing
    // case must also leave the result empty.
    EXPECT_EQ(PB.VorpruefungNoten(Fall.Prognose, Ergebnis), Fall.Probleme.isEmpty());
    EXPECT_EQ(Ergebnis, Fall.Probleme.join(u"<BR>"));
}

// Version 0 leads to the 05 rules and 1 to the 20 rules: GL beside PK is a problem under 0 only,
// GL beside WP under 1 only. Leaving out the last argument means the student passes.
tVorpruefungsFall Fall(const char* Name, const char* Noten, int Version, const char* Jahrgang, int Halbjahr,
                       tPrognose Prognose, const QStringList& Probleme = {})
{
    return {Name, tSchueler{QString::fromUtf8(Noten), Version, QString::fromUtf8(Jahrgang), Halbjahr}, Prognose,
            Probleme};
}

// The literals hold UTF-8 umlauts, which have to be decoded before they can equal the calculator's
// texts.
QString T(const char* Text)
{
    return QString::fromUtf8(Text);
}

// With levels in D, E, M and CH, LB grades and GL beside WP.
const char* const GLundWP = "D=3E E=3E M=3G CH=3E LBNW=3 LBAL=3 GL=3 WP=3 BI=3";
// Both learning-area grades are present so that the pEESA case reports the CH and PH conflict and
// not missing LBNW or LBAL as well.
const char* const CHundPHNiveau = "D=3E E=3E M=3G CH=3E PH=3G LBNW=3 LBAL=3 BI=3";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Noten, Vorpruefung, testing::Values(
    Fall("MSA_09_HJ1_DohneNiveau",   "D=3 E=3E M=3G CH=3E BI=3", 0, "09", 1, pMSA),
    Fall("MSA_09_HJ2_DohneNiveau",   "D=3 E=3E M=3G CH=3E BI=3", 0, "09", 2, pMSA, {T(FLD_DEM)}),
    Fall("MSAQ_08_MohneNiveau",      "D=3 E=3E M=3 CH=3 BI=3", 0, "08", 2, pMSAQ, {T(FLD_EM)}),
    Fall("ESA_08_ohneNiveau",        "D=3 E=3 M=3 CH=3 BI=3", 0, "08", 2, pESA),
    Fall("MSAQ_10_keinCHPHNiveau",   "D=3E E=3E M=3G CH=3 PH=3 BI=3", 0, "10", 2, pMSAQ, {T(CHoderPH)}),
    Fall("MSA_Jahrgang9_ohneNull",   "D=3 E=3 M=3 CH=3 BI=3", 0, "9", 2, pMSA),
    Fall("ESA_KLW20_GLundWP",        GLundWP, 1, "10", 2, pESA, {T(GL20)}),
    Fall("EESA_KLW20_GLundWP",       GLundWP, 1, "10", 2, pEESA, {T(GL20)}),
    Fall("MSA_KLW20_GLundWP",        GLundWP, 1, "10", 2, pMSA, {T(GL20)}),
    Fall("MSAQ_KLW20_GLundWP",       GLundWP, 1, "10", 2, pMSAQ, {T(GL20)}),
    Fall("ESA_KLW05_GLundWP",        GLundWP, 0, "10", 2, pESA),
    Fall("EESA_KLW05_GLundWP",       GLundWP, 0, "10", 2, pEESA),
    Fall("MSAQ_KLW05_GLundWP",       GLundWP, 0, "10", 2, pMSAQ),
    Fall("ESA_KLW05_GLundPK",        "D=3 M=3 E=3 GL=3 PK=4", 0, "10", 2, pESA, {T(GL05)}),
    Fall("ESA_KLW20_GLundPK",        "D=3 M=3 E=3 GL=3 PK=4", 1, "10", 2, pESA),
    Fall("ESA_CHundPH",              CHundPHNiveau, 0, "10", 2, pESA, {T(CHundPH)}),
    Fall("EESA_CHundPH",             CHundPHNiveau, 0, "10", 2, pEESA, {T(CHundPH)}),
    Fall("MSA_CHundPH",              CHundPHNiveau, 1, "10", 2, pMSA, {T(CHundPH)}),
    Fall("MSAQ_CHundPH",             CHundPHNiveau, 1, "10", 2, pMSAQ, {T(CHundPH)}),
    Fall("MSA_mehrereProbleme",      "D=3 E=3 M=3 GL=3 EK=3 CH=3E PH=3E", 0, "09", 2, pMSA,
         {T(FLD_DEM), T(GL05), T(CHundPH)}),
    Fall("EESA_KLW20_ohneLBNW",      "D=3 M=3 E=3 BI=3", 1, "10", 2, pEESA,
         {T("Lernbereichsnote NW nicht vorhanden")}),
    // Both learning-area problems form one entry.
    Fall("EESA_KLW05_ohneLB",        "D=3 M=3 E=3 BI=3", 0, "10", 2, pEESA,
         {T("Lernbereichsnote NW nicht vorhanden<BR>Lernbereichsnote AL nicht vorhanden")}),
    Fall("ESA_ohneLB",               "D=3 M=3 E=3 BI=3", 0, "10", 2, pESA)),
    [](const testing::TestParamInfo<tVorpruefungsFall>& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(VorpruefungDoku, FehlerzeilenAuchOhneVolleDoku)
{
    tPrognoseBerechnung PB;
    // This affects the documentation lines; the bold tags inside the problem text itself remain,
    // as the expected line shows.
    PB.SetHTMLCodierung(false);
    FuelleSchueler(PB, QStringLiteral("D=3E E=3E M=3G CH=3E PH=3G BI=3"), 0, QStringLiteral("10"));
    QString Ergebnis;
    ASSERT_FALSE(PB.VorpruefungNoten(pESA, Ergebnis));
    EXPECT_EQ(DokuZeilen(PB), QStringList({u"Es sind Fehler bei der Vorprüfung der Noten aufgetreten:"_qs,
                                           u"  - Eine FLD in CH <B>und</B> PH ist nicht zulässig!"_qs,
                                           u"Fehler: Die Berechnung der Prognose wird abgebrochen ..."_qs}));

    // The documentation is emptied before each further run, so the lines compared come from that
    // run alone.
    PB.SetPrognoseErgebnis(QString());
    // Without full documentation the line naming the problem disappears, while the headline and
    // the line about the abort stay.
    PB.SetFullDokuMode(false);
    Ergebnis.clear();
    ASSERT_FALSE(PB.VorpruefungNoten(pESA, Ergebnis));
    EXPECT_EQ(DokuZeilen(PB), QStringList({u"Es sind Fehler bei der Vorprüfung der Noten aufgetreten:"_qs,
                                           u"Fehler: Die Berechnung der Prognose wird abgebrochen ..."_qs}));

    PB.SetPrognoseErgebnis(QString());
    // Silent mode suppresses the documentation but not the verdict: the check still returns false.
    PB.SetSilentMode(true);
    ASSERT_FALSE(PB.VorpruefungNoten(pESA, Ergebnis));
    EXPECT_TRUE(PB.PrognoseErgebnis().isEmpty());
}

struct tLBFall
{
    const char* Name;
    const char* Noten;
    int Version;
    bool Berechnen;
    // An empty text in this and the next field means that the row ends without a grade.
    const char* LBNW; // Note afterwards
    const char* LBAL;
    bool Bestanden;
};

class Lernbereichsnoten : public testing::TestWithParam<tLBFall>
{
};

// Halves go to the even neighbour in these cases: BI 2 and CH 3 average 2.5 and give "2", AT 3 and
// AW 4 average 3.5 and give "4". Three grades 2, 3, 3 average 2.67 and give "3". An LBNW grade
// that is already there stays, even beside two better single grades.
TEST_P(Lernbereichsnoten, WerdenAusDenFaechernGerundet)
{
    const tLBFall& Fall = GetParam();
    tPrognoseBerechnung PB;
    FuelleSchueler(PB, QString::fromUtf8(Fall.Noten), Fall.Version, QStringLiteral("10"));
    // Has to be set before the check, since VorpruefungNoten does the computing itself. Switched
    // off, the missing LBNW makes the same grades fail.
    PB.SetLBNotenBerechnen(Fall.Berechnen);
    QString Ergebnis;
    EXPECT_EQ(PB.VorpruefungNoten(pEESA, Ergebnis), Fall.Bestanden) << Ergebnis.toStdString();
    const tPFach NW = PB.GetFach(PB.GetFachIndexByFK(QStringLiteral("LBNW"), false));
    const tPFach AL = PB.GetFach(PB.GetFachIndexByFK(QStringLiteral("LBAL"), false));
    EXPECT_EQ(NW.Note, QString::fromUtf8(Fall.LBNW));
    EXPECT_EQ(AL.Note, QString::fromUtf8(Fall.LBAL));
    // Text and value must be changed together; a computed "2" without value 2 would leave the row
    // contradicting itself.
    EXPECT_EQ(NW.FGNote, NW.Note.isEmpty() ? -1 : NW.Note.toInt());
    EXPECT_EQ(AL.FGNote, AL.Note.isEmpty() ? -1 : AL.Note.toInt());
    // The flag is true exactly when the grade differs from the one loaded into Init. An existing 5
    // that is kept therefore does not count as computed.
    EXPECT_EQ(PB.LBNWNoteBerechnet(), NW.Note != NW.Init.Note);
    EXPECT_EQ(PB.LBALNoteBerechnet(), AL.Note != AL.Init.Note);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EESA, Lernbereichsnoten, testing::Values(
    tLBFall{"Halb_abgerundet_zur_2",  "D=3 M=3 E=3 BI=2 CH=3", 1, true, "2", "", true},
    tLBFall{"Halb_aufgerundet_zur_4", "D=3 M=3 E=3 BI=3 PH=4-", 1, true, "4", "", true},
    tLBFall{"Drei_Faecher",           "D=3 M=3 E=3 BI=2 CH=3 PH=3", 1, true, "3", "", true},
    tLBFall{"Vorhandene_bleibt",      "D=3 M=3 E=3 LBNW=5 BI=1 CH=1", 1, true, "5", "", true},
    tLBFall{"Ohne_Einzelnoten",       "D=3 M=3 E=3 GE=3", 1, true, "", "", false},
    tLBFall{"Ausgeschaltet",          "D=3 M=3 E=3 BI=2 CH=3", 1, false, "", "", false},
    tLBFall{"KLW05_NW_und_AL",        "D=3 M=3 E=3 BI=2 CH=3 AT=3 AW=4", 0, true, "2", "4", true},
    tLBFall{"KLW20_AL_nicht",         "D=3 M=3 E=3 BI=2 CH=3 AT=3 AW=4", 1, true, "2", "", true}),
    [](const testing::TestParamInfo<tLBFall>& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(Lernbereichsnoten, NurFuerEESA)
{
    tPrognoseBerechnung PB;
    FuelleSchueler(PB, QStringLiteral("D=3 M=3 E=3 BI=2 CH=3"), 1, QStringLiteral("10"));
    PB.SetLBNotenBerechnen(true);
    QString Ergebnis;
    ASSERT_TRUE(PB.VorpruefungNoten(pESA, Ergebnis));
    // For pESA missing learning-area grades are no problem, so the check passes and no row may
    // differ from its Init copy although computing is switched on.
    EXPECT_TRUE(AbweichungenVonInit(PB).isEmpty());
}

TEST(Lernbereichsnoten, InfoNenntBerechneteNoten)
{
    tPrognoseBerechnung PB;
    PB.SetHTMLCodierung(false);
    FuelleSchueler(PB, QStringLiteral("D=3 M=3 E=3 BI=2 CH=3 AT=3 AW=4"), 0, QStringLiteral("10"));
    PB.SetLBNotenBerechnen(true);
    QString Ergebnis;
    ASSERT_TRUE(PB.VorpruefungNoten(pEESA, Ergebnis));
    PB.ZeigeLBNotenInfo(Ergebnis);
    // The text joins both notes with CR LF and has none at the end. The documentation gets the
    // same notes as list items under a headline, closed by an empty line.
    EXPECT_EQ(Ergebnis, u"Lernbereichsnote NW wurde berechnet (LBNW=\"2\")\r\n"
                        u"Lernbereichsnote AL wurde berechnet (LBAL=\"4\")");
    EXPECT_EQ(DokuZeilen(PB),
              QStringList({u"Lernbereichsnoten:"_qs, u"  - Lernbereichsnote NW wurde berechnet (LBNW=\"2\")"_qs,
                           u"  - Lernbereichsnote AL wurde berechnet (LBAL=\"4\")"_qs, u""_qs}));

    // Nothing computed: no text, no documentation.
    PB.SetPrognoseErgebnis(QString());
    // The grades computed before are now present in their rows, so this second call finds nothing
    // to do and the flags fall back. ZeigeLBNotenInfo must then also empty the text left in
    // Ergebnis.
    PB.BerechneLBNoten();
    PB.ZeigeLBNotenInfo(Ergebnis);
    EXPECT_TRUE(Ergebnis.isEmpty());
    EXPECT_TRUE(PB.PrognoseErgebnis().isEmpty());
}

} // namespace
