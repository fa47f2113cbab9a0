#include "classview/Formulardruck.h"
#include "HostKlasse.h"
#include "classview/FensterDienste.h"
#include "classview/SpaltenKopf.h"
#include "support/AufzeichnenderFortschritt.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

namespace {

// The form printing as the main window reaches it: what it was handed.
struct tAufzeichnenderDruck : tFehlendeFensterDienste
{
    int Aufrufe = 0;
    tPrognoseDatenListe Daten;
    int Schuljahr = -1;
    int Abschnitt = -1;
    void Formulardruck(const tPrognoseDatenListe& PrognoseDaten, int SJ, int A) override
    {
        ++Aufrufe;
        Daten = PrognoseDaten;
        Schuljahr = SJ;
        Abschnitt = A;
    }
};

class Formulardruck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Kopie.Bereit())
            GTEST_SKIP() << Kopie.Fehlt().toStdString();
        ASSERT_TRUE(S.Lade("10a"));
        Presenter.Leeren();
    }
    tDemoHostKopie Kopie{tDemoHostKopie::SQLite};
    tFesteRechte Rechte = tFesteRechte::Klassenleitung("10a");
    tHostSitzung S{Kopie, Rechte};
    tSkriptPresenter Presenter;
    tAufzeichnenderFortschritt Fortschritt;
    tAufzeichnenderDruck Druck;
};

} // namespace

// The marked students in row order, keyed from 0, each as the calculator
// holds the row, with the host's student id and the period shown.
TEST_F(Formulardruck, MarkierteSchuelerMitDemLernabschnitt)
{
    const int R1 = S.Zeile("Albrecht, Amelie");
    const int R2 = S.Zeile("Winkler, Arda");
    ASSERT_GT(R1, 0);
    ASSERT_GT(R2, R1);
    // Marked in reverse: the order is the table's.
    S.Tabelle.SetzeMarke(R2, tMarke::An);
    S.Tabelle.SetzeMarke(R1, tMarke::An);
    S.Dat->dicPrognoseDaten.insert(7, tPrognoseDaten{}); // left from an earlier run

    EXPECT_TRUE(Action_Formulardruck(S.Tabelle, S.PB, Druck));

    EXPECT_TRUE(Presenter.Meldungen().isEmpty());
    ASSERT_EQ(Druck.Aufrufe, 1);
    EXPECT_EQ(Druck.Daten.keys(), QList<int>({0, 1}));
    EXPECT_EQ(S.Dat->dicPrognoseDaten.keys(), QList<int>({0, 1}));
    EXPECT_EQ(Druck.Schuljahr, 2024);
    EXPECT_EQ(Druck.Abschnitt, 2);
    const tPrognoseDaten& A = Druck.Daten.value(0);
    EXPECT_EQ(A.Nachname + ", " + A.Vorname, "Albrecht, Amelie");
    EXPECT_EQ(A.Klasse, "10a");
    EXPECT_GT(A.AnzahlFaecher, 0);
    const taKLeistungsDaten& L = *S.Dat->KlasseLeistungsdaten.Schueler(S.Tabelle.GetSI(R1));
    EXPECT_EQ(A.VarnikSchuelerIDx, L.SID);
    EXPECT_EQ(Druck.Daten.value(1).Nachname, "Winkler");
    EXPECT_EQ(Fortschritt.Aufrufe(), QStringList({"Start 2 Formulardruck vorbereiten ...", "Weiter Albrecht, Amelie",
                                                  "Weiter Winkler, Arda", "Stopp"}));
}

// Nothing to print: each refusal with its message, the form printing not reached.
TEST_F(Formulardruck, LeereKlasseUndKeinSchuelerMarkiert)
{
    // clang-format off
    struct Fall { const char* Name; std::function<void()> Vorbereiten; QStringList Meldung; };
    const Fall faelle[] = {
        {"keiner markiert", [] {},
         {"Formulardruck", "Kein Schüler markiert!", "Markieren Sie mindestens einen Schüler."}},
        {"leere Klasse", [this] { S.Tabelle.KlassenTabelleEinrichten(StandardKopf(), false); },
         {"", "Keine Notenbilder vorhanden", ""}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Presenter.Leeren();
        f.Vorbereiten();
        EXPECT_FALSE(Action_Formulardruck(S.Tabelle, S.PB, Druck));
        ASSERT_EQ(Presenter.Meldungen().size(), 1);
        const tMeldung& M = Presenter.Letzte();
        EXPECT_EQ(QStringList({M.Titel, M.Anweisung, M.Inhalt}), f.Meldung);
        EXPECT_EQ(M.Icon, miInformation);
        EXPECT_EQ(M.Buttons, MeldungsButton::OK);
    }
    EXPECT_EQ(Druck.Aufrufe, 0);
    EXPECT_TRUE(Fortschritt.Aufrufe().isEmpty());
}
