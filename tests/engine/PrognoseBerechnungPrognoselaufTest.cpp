/*
 * Drives tPrognoseBerechnung from compact grade strings and reads back three things: the resulting
 * qualification, the documentation text and the lists of re-examination subjects. FuelleSchueler
 * loads a student, BerechnePrognose or GetPrognoseInfo runs the checks, and the links left in the
 * documentation reveal which checks ran. The counselling tests compare the state before and after
 * the grade trials, because those trials work on the same object as the forecast. Several tests
 * refill one object, so they also show that results of an earlier run do not leak into the next.
 */
#include "engine/PrognoseBerechnung.h"
#include "engine/Uhr.h"
#include "support/FesteUhr.h"

#include "QStringDruck.h"
#include "SchuelerFixture.h"

#include <gtest/gtest.h>

// The full forecast in both orders, the check of one qualification, the
// counselling hints and the re-examination lists.

namespace {

// Reaches MSA only by compensating D 5 (E course) with M 3 (E course).
const QString MSADurchAusgleich = QStringLiteral("D=5E E=3G M=3E WPU=4 LBNW=3 LBAL=3 BI=3 CH=3G GL=3 PH=4 SP=4");
// Two 6 in FG2 of ESA (BI, PH), which EESA ignores.
const QString NurEESA = QStringLiteral("D=4E E=4E M=4G WPU=4 LBNW=4 LBAL=4 BI=6 CH=4G PH=6 GL=4 SP=3 KU=4 RePP=4");
// A 5 in D and in M: neither ESA nor EESA.
const QString OhneAbschluss = QStringLiteral("D=5G E=4G M=5G WPU=4 LBNW=4 LBAL=4 BI=4 CH=4G GL=4 SP=3 KU=4 RePP=4");

// Whether the documentation holds the check of a qualification (the link of its heading).
bool HatPruefung(const tPrognoseBerechnung& PB, const char* Abschluss)
{
    // Both ends of the pattern matter: the closing quote keeps "MSA" from matching the link of
    // MSAQ, and the prefix directly before the name keeps "ESA" from matching EESA.
    return PB.PrognoseErgebnis().contains(QStringLiteral("href=\"Uebersicht_") + QString::fromUtf8(Abschluss) + u'"');
}

// GoogleTest builds a new fixture object for each test, so order, modes and lists set in one test
// do not reach another.
class Prognoselauf : public testing::Test
{
protected:
    // Members are constructed in the order of declaration and destroyed in reverse, so the fixed
    // time exists before PB and outlives it. Keep it above PB.
    tFesteUhr FesteZeit{QDateTime(QDate(2025, 6, 20), QTime(10, 15, 0))};

    tPrognoseBerechnung PB;
};

// The default order is the ascending one. The higher checks still run after EESA has been reached,
// and their failure must not lower the result.
TEST_F(Prognoselauf, AufsteigendPrueftMSANurNachEinemErstenAbschluss)
{
    FuelleSchueler(PB, NurEESA);
    PB.BerechnePrognose();
    EXPECT_EQ(PB.Prognose(), pEESA);
    EXPECT_TRUE(HatPruefung(PB, "ESA"));
    EXPECT_TRUE(HatPruefung(PB, "MSA"));
    EXPECT_TRUE(HatPruefung(PB, "MSAQ"));
    // The checks stand in the order they ran.
    const QString& Doku = PB.PrognoseErgebnis();
    // indexOf gives -1 for a missing text. The links of ESA, MSA and MSAQ are asserted above, and
    // a missing EESA link would fail this comparison, since no position is below -1.
    EXPECT_LT(Doku.indexOf(u"Uebersicht_ESA\""), Doku.indexOf(u"Uebersicht_EESA\""));
    EXPECT_LT(Doku.indexOf(u"Uebersicht_EESA\""), Doku.indexOf(u"Uebersicht_MSA\""));
    EXPECT_LT(Doku.indexOf(u"Uebersicht_MSA\""), Doku.indexOf(u"Uebersicht_MSAQ\""));

    // The same object gets a second student. The MSA link of the first run must be gone, otherwise
    // the two negative expectations below would fail.
    FuelleSchueler(PB, OhneAbschluss);
    PB.BerechnePrognose();
    EXPECT_EQ(PB.Prognose(), pOA);
    EXPECT_TRUE(HatPruefung(PB, "EESA"));
    EXPECT_FALSE(HatPruefung(PB, "MSA"));
    EXPECT_FALSE(HatPruefung(PB, "MSAQ"));
    // Asked for pOA, the getter returns the joined text with a prefix per qualification;
    // qualifications with an empty list are left out.
    EXPECT_EQ(PB.GetNPFaecher(pOA), u"ESA: D,M");
    EXPECT_TRUE(PB.PrognoseErgebnis().contains(u"Prognose : <B>OA</B>"));
}

TEST_F(Prognoselauf, AufsteigendJahrgang10ImmerMitMSAPruefung)
{
    // The same grades gave OA above. In grade level 10 the student gets ESA by the cited rule, and
    // the MSA check therefore runs too.
    FuelleSchueler(PB, OhneAbschluss, 0, QStringLiteral("10"));
    PB.BerechnePrognose();
    EXPECT_EQ(PB.Prognose(), pESA);
    EXPECT_TRUE(HatPruefung(PB, "MSA"));
    EXPECT_TRUE(PB.PrognoseErgebnis().contains(u"Abschluss: ESA gem. KLW-SI §40 (3)"));
}

TEST_F(Prognoselauf, AbsteigendEndetBeimErstenErfolg)
{
    // Order 1 starts at the top: MSAQ fails with two E courses, MSA succeeds through the
    // compensation, and the two lower checks are never started.
    PB.SetPrognoseReihenfolge(1);
    FuelleSchueler(PB, MSADurchAusgleich);
    PB.BerechnePrognose();
    EXPECT_EQ(PB.Prognose(), pMSA);
    EXPECT_TRUE(HatPruefung(PB, "MSAQ"));
    EXPECT_TRUE(HatPruefung(PB, "MSA"));
    EXPECT_FALSE(HatPruefung(PB, "EESA"));
    EXPECT_FALSE(HatPruefung(PB, "ESA"));
}

TEST_F(Prognoselauf, AbsteigendJahrgang10GibtESAOhnePruefung)
{
    PB.SetPrognoseReihenfolge(1);
    FuelleSchueler(PB, OhneAbschluss, 0, QStringLiteral("10"));
    PB.BerechnePrognose();
    EXPECT_EQ(PB.Prognose(), pESA);
    // The EESA check runs, then ESA is granted by grade level. The missing ESA link proves that no
    // check of its own was made.
    EXPECT_TRUE(HatPruefung(PB, "EESA"));
    EXPECT_FALSE(HatPruefung(PB, "ESA"));
    EXPECT_TRUE(PB.PrognoseErgebnis().contains(u"Prognose : <B>ESA</B>"));
}

TEST_F(Prognoselauf, UnbekannteReihenfolgePrueftNichts)
{
    // With a value other than 0 or 1 no check starts, so grades good enough for MSA still end as
    // OA. Header, result and closing hints are written all the same.
    PB.SetPrognoseReihenfolge(2);
    PB.SetNachname(QStringLiteral("Muster"));
    FuelleSchueler(PB, MSADurchAusgleich);
    PB.BerechnePrognose();
    EXPECT_EQ(PB.Prognose(), pOA);
    const QString& Doku = PB.PrognoseErgebnis();
    EXPECT_TRUE(Doku.startsWith(u"Name     : <B>Muster"));
    EXPECT_TRUE(Doku.contains(u"Prognose : <B>OA</B>"));
    EXPECT_TRUE(Doku.contains(u"Hinweise:"));
    EXPECT_FALSE(Doku.contains(u"Uebersicht_"));
}

TEST_F(Prognoselauf, InitPrognoseSetztDenLaufZurueck)
{
    FuelleSchueler(PB, OhneAbschluss);
    // Leftovers are planted in the lists, the text and the result. Two different lists are filled
    // so that the empty joined text below shows both were cleared.
    PB.SetNPFaecher(pESA, QStringLiteral("D"));
    PB.SetNPFaecher(pMSAQ, QStringLiteral("BI"));
    PB.SetPrognoseErgebnis(QStringLiteral("alt"));
    PB.SetPrognose(pMSA);
    PB.InitPrognose(false);
    EXPECT_EQ(PB.Prognose(), pOA);
    EXPECT_TRUE(PB.PrognoseErgebnis().isEmpty());
    EXPECT_TRUE(PB.GetNPFaecher(pOA).isEmpty());
    // The flag decides about the heading: with false the documentation stays empty, with true it
    // already holds the title.
    PB.InitPrognose(true);
    EXPECT_TRUE(PB.PrognoseErgebnis().contains(u"~Prognose~"));
}

TEST_F(Prognoselauf, BeratungLaesstDenEigentlichenLaufUnveraendert)
{
    FuelleSchueler(PB, MSADurchAusgleich);
    PB.BerechnePrognose();
    ASSERT_EQ(PB.Prognose(), pMSA);
    // Kept as a copy, because the documentation grows in the next step and the old text is needed
    // as the expected beginning.
    const QString Doku = PB.PrognoseErgebnis();
    const QString NP = PB.GetNPFaecher(pOA);
    const tFachMenge FG1 = PB.FG(1);
    const tFachMenge FG2 = PB.FG(2);
    std::vector<tPFach> Vorher;
    // GetFach counts from 1 and the vector from 0, hence the i - 1 in the comparison below.
    for (int i = 1; i <= PB.AnzahlFaecher(); ++i)
        Vorher.push_back(PB.GetFach(i));

    // Counselling is switched on after the run, so the text saved above holds no hints and
    // whatever follows it comes from EvaluierePrognose.
    PB.SetBeratungsMode(true);
    PB.EvaluierePrognose(PB.Prognose());

    EXPECT_TRUE(PB.PrognoseErgebnis().startsWith(Doku));
    EXPECT_TRUE(PB.PrognoseErgebnis()
                    .mid(Doku.size())
                    .contains(u"Beratungshinweis zum derzeitigen Abschluss (Berechtigung) MSA</B>: "));
    EXPECT_EQ(PB.Prognose(), pMSA);
    EXPECT_EQ(PB.GetNPFaecher(pOA), NP);
    EXPECT_TRUE(PB.FG(1) == FG1);
    EXPECT_TRUE(PB.FG(2) == FG2);
    EXPECT_FALSE(PB.SilentMode());
    for (int i = 1; i <= PB.AnzahlFaecher(); ++i) {
        const tPFach F = PB.GetFach(i);
        EXPECT_EQ(F.Init.Note, Vorher[static_cast<size_t>(i - 1)].Init.Note) << F.Kuerzel.toStdString();
        EXPECT_EQ(F.Init.FGNote, Vorher[static_cast<size_t>(i - 1)].Init.FGNote) << F.Kuerzel.toStdString();
        EXPECT_EQ(F.Init.Niveau, Vorher[static_cast<size_t>(i - 1)].Init.Niveau) << F.Kuerzel.toStdString();
        // The trials change grades to see what would happen. Comparing Init with the saved
        // subjects shows the starting values were not touched; this line shows the working grade
        // was put back as well.
        EXPECT_EQ(F.Note, F.Init.Note) << F.Kuerzel.toStdString();
    }
}

TEST_F(Prognoselauf, BeratungAendertWederErgebnisNochNachpruefungsfaecher)
{
    for (const QString& Noten : {MSADurchAusgleich, NurEESA, OhneAbschluss}) {
        SCOPED_TRACE(Noten.toStdString());
        FuelleSchueler(PB, Noten);
        // PB still has counselling switched on from the previous pass of the loop, so the
        // reference run must turn it off explicitly.
        PB.SetBeratungsMode(false);
        PB.BerechnePrognose();
        const tPrognose Ohne = PB.Prognose();
        const QString NPOhne = PB.GetNPFaecher(pOA);
        const QString DokuOhne = PB.PrognoseErgebnis();

        FuelleSchueler(PB, Noten);
        PB.SetBeratungsMode(true);
        PB.BerechnePrognose();
        EXPECT_EQ(PB.Prognose(), Ohne);
        EXPECT_EQ(PB.GetNPFaecher(pOA), NPOhne);
        // Everything before the footer is the same; the hints come in front of it.
        const qsizetype Fuss = DokuOhne.lastIndexOf(u"<HR>");
        // If the rule were missing, lastIndexOf would give -1 and left(-1) the whole text, making
        // this comparison stricter instead of empty.
        EXPECT_TRUE(PB.PrognoseErgebnis().startsWith(DokuOhne.left(Fuss)));
    }
}

TEST_F(Prognoselauf, BeratungshinweisNenntDieNotenDieDenAbschlussKosten)
{
    PB.SetHTMLCodierung(false);
    FuelleSchueler(PB, MSADurchAusgleich);
    PB.SetBeratungsMode(true);
    PB.BerechnePrognose();
    ASSERT_EQ(PB.Prognose(), pMSA);

    // Worse by one step: D to a 6 and E, M, WPU, BI, CH, GL each lose MSA;
    // PH or SP 5 is disregarded. No single better grade gives a third E course.
    QString Verlust, Gewinn;
    // The trials are repeated by direct calls to obtain their lists, which are then compared with
    // the line the run itself wrote.
    PB.SetSilentMode(true);
    PB.PruefePrognoseVerlust(pMSA, Verlust);
    PB.PruefePrognoseVerbesserung(pMSA, Gewinn);
    PB.SetSilentMode(false);
    // Each entry reads subject>grade. For example M>4: with M at 4 instead of 3, nothing
    // compensates the 5 in D any more.
    EXPECT_EQ(Verlust, u"D>6,E>4,M>4,WPU>5,BI>4,CH>4,GL>4");
    EXPECT_TRUE(Gewinn.isEmpty());
    EXPECT_TRUE(DokuEnthaelt(PB, QStringLiteral("  - schlechtere Prognose: MSA auf EESA, wenn: ") + Verlust));
    EXPECT_FALSE(DokuEnthaelt(PB, QStringLiteral("bessere Prognose")));
}

TEST_F(Prognoselauf, VerbesserungOhneAbschlussPrueftESAUndEESA)
{
    FuelleSchueler(PB, OhneAbschluss);
    PB.SetSilentMode(true);
    QString Gewinn;
    PB.PruefePrognoseVerbesserung(pOA, Gewinn);
    // One of the two fives may remain: D raised from 5 to 4 leaves just M 5, and the other way
    // round.
    EXPECT_EQ(Gewinn, u"D>4,M>4");
    // Not met: the student has no qualification, so there is nothing to lose.
    QString Verlust = QStringLiteral("x");
    // The preset "x" shows that the output text is emptied even when there is nothing to try.
    PB.PruefePrognoseVerlust(pESA, Verlust);
    EXPECT_TRUE(Verlust.isEmpty());
    PB.PruefePrognoseVerlust(pOA, Verlust);
    EXPECT_TRUE(Verlust.isEmpty());
    // Nothing is tried above MSAQ. Gewinn still holds "D>4,M>4" from the first call, so this also
    // shows that the old content is removed.
    PB.PruefePrognoseVerbesserung(pMSAQ, Gewinn);
    EXPECT_TRUE(Gewinn.isEmpty());
}

TEST_F(Prognoselauf, PruefungEinesAbschlusses)
{
    FuelleSchueler(PB, MSADurchAusgleich);
    QString Doku, NP;
    EXPECT_TRUE(PB.GetPrognoseInfo(Doku, pMSA, NP));
    EXPECT_EQ(PB.Prognose(), pMSA);
    EXPECT_EQ(Doku, PB.PrognoseErgebnis());
    // The header of a single check is padded more widely than that of the full run, which starts
    // with "Name     :".
    EXPECT_TRUE(Doku.startsWith(u"Name        : <B>"));
    EXPECT_TRUE(Doku.contains(u"Überprüfung : <B>MSA</B>"));
    EXPECT_TRUE(HatPruefung(PB, "MSA"));
    EXPECT_FALSE(HatPruefung(PB, "ESA"));
    EXPECT_TRUE(NP.isEmpty());

    EXPECT_FALSE(PB.GetPrognoseInfo(Doku, pMSAQ, NP));
    // A failed single check ends as pND, not pOA, because it says nothing about the other
    // qualifications. Its text replaces the previous one, so the MSA link disappears.
    EXPECT_EQ(PB.Prognose(), pND);
    EXPECT_TRUE(HatPruefung(PB, "MSAQ"));
    EXPECT_FALSE(HatPruefung(PB, "MSA"));

    FuelleSchueler(PB, OhneAbschluss);
    EXPECT_FALSE(PB.GetPrognoseInfo(Doku, pESA, NP));
    // The list comes back bare here, without the "ESA: " prefix of the joined text.
    EXPECT_EQ(NP, u"D,M");
}

TEST(Nachpruefungsfaecher, ListenUndGesamttext)
{
    tPrognoseBerechnung PB;
    PB.SetNPFaecher(pESA, QStringLiteral("D,M"));
    PB.SetNPFaecher(pMSA, QStringLiteral("BI"));
    // pOA and pMSAQ2 have no list of their own: the "X" stored for them shows up neither in the
    // joined text nor when pMSAQ2 is queried.
    PB.SetNPFaecher(pOA, QStringLiteral("X"));
    PB.SetNPFaecher(pMSAQ2, QStringLiteral("X"));
    EXPECT_EQ(PB.GetNPFaecher(pOA), u"ESA: D,M; MSA: BI");
    EXPECT_EQ(PB.GetNPFaecher(pESA), u"D,M");
    EXPECT_TRUE(PB.GetNPFaecher(pEESA).isEmpty());
    EXPECT_TRUE(PB.GetNPFaecher(pND).isEmpty());
    EXPECT_TRUE(PB.GetNPFaecher(pMSAQ2).isEmpty());
    PB.SetNPFaecher(pEESA, QStringLiteral("WPU"));
    PB.SetNPFaecher(pMSAQ, QStringLiteral("CH"));
    // The joined text keeps a fixed order. EESA was set after MSA and still stands before it.
    EXPECT_EQ(PB.GetNPFaecher(pOA), u"ESA: D,M; EESA: WPU; MSA: BI; MSAQ: CH");
}

TEST(Nachpruefungsfaecher, InfoTextFuerDieErgebniszeile)
{
    tPrognoseBerechnung PB;
    // The text starts with a comma because it is appended to the result line.
    EXPECT_EQ(PB.GetNPInfo(QString()), u", KEINE Nachprüfungsmöglichkeiten gem. KLW-SI §44 (2), (3)");
    EXPECT_EQ(PB.GetNPInfo(QStringLiteral("D,M")), u", Nachprüfungsmöglichkeite(en) in D,M gem. KLW-SI §44 (2), (3)");
    // With the automatic search off, "no possibilities" would be an untested claim, so both a
    // filled and an empty list give no text.
    PB.SetNPAutoCalcMode(false);
    EXPECT_TRUE(PB.GetNPInfo(QStringLiteral("D,M")).isEmpty());
    EXPECT_TRUE(PB.GetNPInfo(QString()).isEmpty());
}

} // namespace
