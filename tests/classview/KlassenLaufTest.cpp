/*
 * Runs the forecast calculation over a demo class and checks what it leaves in the table, the
 * messages and the progress display. SetUp loads the class before it creates the run on that
 * table, and the tests then choose rows by marking them or by setting the current cell. Covered
 * are the change markers, the separation of the two versions, the refusals and the lock against a
 * second group process. The last tests compare whole results, once with a run after a changed
 * calculator and once with stored batch output.
 */
#include "DemoKlasseFixture.h"

#include "app/messages/Gruppenprozess.h"
#include "classview/Gruppenzeilen.h"
#include "classview/KlassenLauf.h"
#include "engine/ErgebnisText.h"
#include "engine/PrognoseBerechnung.h"
#include "engine/PruefOrdnung.h"
#include "support/AufzeichnenderFortschritt.h"
#include "support/SkriptPresenter.h"

#include <QFile>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

class KlassenLauf : public tDemoKlasseFixture
{
protected:
    // The base SetUp must come first because it creates the table that LadeDemoKlasse fills.
    void SetUp() override
    {
        tDemoKlasseFixture::SetUp();
        LadeDemoKlasse(QStringLiteral("klasse-10a"));
        Lauf = std::make_unique<tKlassenLauf>(*T);
    }

    // Every row computed, markers cleared: the class as after saving.
    void AllesBerechnetUndGespeichert()
    {
        MarkiereAlle();
        ASSERT_TRUE(Lauf->PrognoseBerechnen().Gelaufen);
        // Row 0 together with true addresses all rows and the empty text clears them. A marker
        // found later therefore comes from the run under test and not from this preparation.
        T->SetzeAenderungsvermerk(QString(), 0, true);
        MarkenAus();
    }

    tSkriptPresenter Meldungen;
    tAufzeichnenderFortschritt Fortschritt;
    // A member of the derived fixture, so it is destroyed before the table of the base class.
    std::unique_ptr<tKlassenLauf> Lauf;
};

// Records whether the group-process flag was set at every step.
class tFlaggenFortschritt : public tAufzeichnenderFortschritt
{
public:
    // Calls the base first so that the step is still recorded, then adds one flag per step. The
    // flag has to be read here because it is down again once the run has returned.
    void Weiter(const QString& Detail) override
    {
        tAufzeichnenderFortschritt::Weiter(Detail);
        Flaggen << GruppenprozessLaeuft();
    }
    QList<bool> Flaggen;
};

} // namespace

// Row 7 is marked without a changed grade. It counts as computed, which makes three, but not as
// changed, which leaves two, and it gets no marker.
TEST_F(KlassenLauf, NurGeaenderteZeilenErhaltenDenVermerk)
{
    AllesBerechnetUndGespeichert();
    // Two students improve in German and English; the third stays as he was.
    for (const int R : {2, 5}) {
        Setze(R, QStringLiteral("D"), QStringLiteral("1"));
        Setze(R, QStringLiteral("E"), QStringLiteral("1"));
    }
    Markiere({2, 5, 7});

    const tKlassenLaufErgebnis Ergebnis = Lauf->PrognoseBerechnen();

    EXPECT_TRUE(Ergebnis.Gelaufen);
    EXPECT_EQ(Ergebnis.Berechnet, 3);
    EXPECT_EQ(Ergebnis.Geaendert, 2);
    for (int R = 1; R < T->Zeilenzahl(); ++R)
        EXPECT_EQ(Zelle(R, QStringLiteral("Ä")), R == 2 || R == 5 ? QStringLiteral("X") : QString()) << R;
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
}

TEST_F(KlassenLauf, Version20FuelltNurDieSpaltenVon20)
{
    T->SetzeAktPruefOrdID(1);
    ASSERT_FALSE(Dat->Parameter.KlassenAnalyse.VergleichsAnsicht);
    // Holds the /05 cells from before the run. The list starts with row 1, hence the index R - 1
    // when comparing.
    QList<QStringList> Vorher05;
    for (int R = 1; R < T->Zeilenzahl(); ++R)
        Vorher05 << VersionsZellen(R, QStringLiteral("/05"));
    MarkiereAlle();

    EXPECT_EQ(Lauf->PrognoseBerechnen().Berechnet, T->Zeilenzahl() - 1);

    EXPECT_EQ(Dat->Parameter.KlassenAnalyse.PruefOrdID, 1);
    for (int R = 1; R < T->Zeilenzahl(); ++R) {
        EXPECT_EQ(VersionsZellen(R, QStringLiteral("/05")), Vorher05.at(R - 1)) << R;
        EXPECT_FALSE(Zelle(R, QStringLiteral("Prognose/20")).isEmpty()) << R;
        EXPECT_EQ(PruefOrdNummerAusText(Zelle(R, QStringLiteral("PE/20"))), QStringLiteral("20")) << R;
    }
    // At least one student must have an entry in NP/20, otherwise the test would not show that
    // this column is filled.
    int MitNachpruefung = 0;
    for (int R = 1; R < T->Zeilenzahl(); ++R)
        MitNachpruefung += Zelle(R, QStringLiteral("NP/20")).isEmpty() ? 0 : 1;
    EXPECT_GT(MitNachpruefung, 0);
}

// With no row marked, the run falls back to the row of the current cell. The comparison works both
// ways: P05 must be filled in row 4 and still empty in each other row.
TEST_F(KlassenLauf, OhneMarkierungNurDieAktuelleZeile)
{
    T->SetzeAktuelleZelle(4, 2);

    const tKlassenLaufErgebnis Ergebnis = Lauf->PrognoseBerechnen();

    EXPECT_EQ(Ergebnis.Berechnet, 1);
    for (int R = 1; R < T->Zeilenzahl(); ++R)
        EXPECT_EQ(Zelle(R, QStringLiteral("P05")).isEmpty(), R != 4) << R;
}

TEST_F(KlassenLauf, FortschrittEinSchrittJeZeileUnterGruppenprozess)
{
    tFlaggenFortschritt Aufzeichnung;
    Markiere({1, 3, 6});

    Lauf->PrognoseBerechnen();

    // The number after Start is the count of marked rows, and each of them gives one Weiter in
    // table order. The first label is written out to pin its format, while the others come from
    // ZeilenBezeichnung.
    EXPECT_EQ(Aufzeichnung.Aufrufe(),
              QStringList({"Start 3 Berechne Prognosen ...", "Weiter Albrecht, Amelie",
                           "Weiter " + ZeilenBezeichnung(*T, 3), "Weiter " + ZeilenBezeichnung(*T, 6), "Stopp"}));
    EXPECT_EQ(Aufzeichnung.Flaggen, QList<bool>({true, true, true}));
    EXPECT_FALSE(GruppenprozessLaeuft());
}

TEST_F(KlassenLauf, VerweigertOhneSchuelerUndOhneRecht)
{
    struct tFall
    {
        const char* Name;
        std::function<void()> Vorbereiten;
        QStringList Meldung; // Titel, Anweisung, Inhalt; leer: keine
    };
    const tFall Faelle[] = {
        {"leere Klasse",
         [this] { T->KlassenTabelleEinrichten(StandardKopf(), false); },
         {"", "Keine Notenbilder vorhanden", ""}},
        {"ohne Recht",
         [this] { T->UserDarfPrognoseAendern = false; },
         {"Prognose ändern", "Keine Berechtigung!", "Sie haben keine Berechtigung die Prognose zu berechnen!"}},
    };
    // Each case reloads the class, which also restores the permission. Marking comes after the
    // preparation, so a missing marker cannot be the reason for the refusal, and the snapshot is
    // taken last so that it includes the marks.
    for (const tFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        LadeDemoKlasse(QStringLiteral("klasse-10a"));
        Fall.Vorbereiten();
        MarkiereAlle();
        Meldungen.Leeren();
        Fortschritt.Leeren();
        const tTextTabelle Vorher = T->AlsTextTabelle();

        EXPECT_FALSE(Lauf->PrognoseBerechnen().Gelaufen);

        EXPECT_EQ(T->AlsTextTabelle(), Vorher);
        EXPECT_TRUE(Fortschritt.Aufrufe().isEmpty());
        ASSERT_EQ(Meldungen.Meldungen().size(), 1);
        const tMeldung& M = Meldungen.Letzte();
        EXPECT_EQ(QStringList({M.Titel, M.Anweisung, M.Inhalt}), Fall.Meldung);
        EXPECT_EQ(M.Icon, miInformation);
        EXPECT_EQ(M.Buttons, MeldungsButton::OK);
    }
}

TEST_F(KlassenLauf, ZweiterGruppenprozessStartetNicht)
{
    MarkiereAlle();
    const tTextTabelle Vorher = T->AlsTextTabelle();
    {
        // Holds the group-process flag until the end of the block. Both entry points must refuse
        // silently, without message or progress, and must leave the flag of the running process
        // set.
        const tGruppenprozess Laufend;
        const tKlassenLaufErgebnis Ergebnis = Lauf->PrognoseBerechnen();
        EXPECT_FALSE(Ergebnis.Gelaufen);
        EXPECT_EQ(Ergebnis.Berechnet, 0);
        EXPECT_FALSE(Lauf->BerechneZeilen({1, 2}).Gelaufen);
        EXPECT_TRUE(GruppenprozessLaeuft());
    }
    EXPECT_EQ(T->AlsTextTabelle(), Vorher);
    EXPECT_TRUE(Fortschritt.Aufrufe().isEmpty());
    EXPECT_TRUE(Meldungen.Meldungen().isEmpty());
    // The block has ended and released the flag, so the same object can run now.
    EXPECT_TRUE(Lauf->PrognoseBerechnen().Gelaufen);
}

// A single analysis leaves its calculator in another version and with
// counselling on; the class run computes on a calculator of its own.
TEST_F(KlassenLauf, EinzelanalyseVorherAendertNichts)
{
    MarkiereAlle();
    Lauf->PrognoseBerechnen();
    const tTextTabelle Erwartet = T->AlsTextTabelle();

    // Reloading brings back the uncomputed class, so the second run starts from the same cells as
    // the first. The pinned clock keeps times in the documentation from making a difference.
    LadeDemoKlasse(QStringLiteral("klasse-10a"));
    MarkiereAlle();
    Dat->Parameter.EinzelAnalyse.BeratungsModus = true;
    Dat->Parameter.EinzelAnalyse.PruefOrdID = 1;
    tKlassenLauf Neu(*T);
    // Sets counselling and version 1 both in the single-analysis settings and on the calculator
    // reached through Rechner(). Neither may show in the class result.
    Neu.Rechner().SetBeratungsMode(true);
    Neu.Rechner().SetPruefOrdID(1);
    Neu.PrognoseBerechnen();

    EXPECT_EQ(T->AlsTextTabelle(), Erwartet);
}

// The forecasts and documentation of the run are those of the batch tool.
TEST_F(KlassenLauf, GleichDemBatchlauf)
{
    QFile Datei(QStringLiteral(QZ4_SOURCE_DIR "/tests/data/batchausgabe/klasse-10a.txt"));
    ASSERT_TRUE(Datei.open(QIODevice::ReadOnly));
    // The stored documents are separated by an empty line. Chopping the final line break keeps it
    // out of the last document, and the split must then give one document per student.
    const QStringList Dokumente = QString::fromUtf8(Datei.readAll()).chopped(1).split(QStringLiteral("\n\n"));
    ASSERT_EQ(Dokumente.size(), T->Zeilenzahl() - 1);

    // Called with the calculator of a row, this fixes the school year at 2025 for the comparison.
    Lauf->SetzeZeilenErgaenzung([](int, tPrognoseBerechnung& PB) { PB.SetSchuljahr(2025); });
    T->SetzeAktPruefOrdID(1);
    MarkiereAlle();
    Lauf->PrognoseBerechnen();

    for (int R = 1; R < T->Zeilenzahl(); ++R) {
        // The cell text is brought into the form of the stored file: lines split at the carriage
        // return, the bare "Datum" line removed and blank lines at the end dropped.
        QStringList Zeilen = ErgebnisAlsText(Zelle(R, QStringLiteral("PE20")), true).split(u'\r');
        Zeilen.removeIf([](const QString& Z) { return Z.trimmed() == u"Datum"; });
        while (!Zeilen.isEmpty() && Zeilen.last().trimmed().isEmpty())
            Zeilen.removeLast();
        EXPECT_EQ(Zeilen.join(u'\n'), Dokumente.at(R - 1)) << R;
        // Ties the forecast cell to the document as well, where the same value must stand on a
        // line of its own.
        EXPECT_TRUE(
            Dokumente.at(R - 1).contains(QStringLiteral("\nPrognose : ") + Zelle(R, QStringLiteral("P20")) + u'\n'))
            << R;
    }
}
