/*
 * Checks how rows are deleted from the class table, using a demo class: the marked rows after one
 * question for the whole group, otherwise the current row. The fixture's members script the
 * answers and record the progress steps. Both go on collecting over the loop passes, so each pass
 * clears the messages and loads the class anew. Expected row counts include the header, which is
 * row 0: 27 rows are 26 students.
 */
#include "DemoKlasseFixture.h"

#include "classview/ZeilenLoeschen.h"
#include "support/AufzeichnenderFortschritt.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

namespace {

class ZeilenLoeschen : public tDemoKlasseFixture
{
protected:
    tSkriptPresenter Meldungen;
    tAufzeichnenderFortschritt Fortschritt;
};

} // namespace

TEST_F(ZeilenLoeschen, MarkierteZeilenNachEinerFrage)
{
    for (const int Antwort : {MeldungsErgebnis::Nein, MeldungsErgebnis::Abbrechen, MeldungsErgebnis::Ja}) {
        SCOPED_TRACE(Antwort);
        Meldungen.Leeren();
        LadeDemoKlasse("klasse-10a");
        T->SetzeVeraendert(false);
        Markiere({2, 5});
        Meldungen.Antworte(Antwort);
        const bool Ja = Antwort == MeldungsErgebnis::Ja;
        // The leading :: is needed: inside the test the plain name finds the fixture class, not
        // the function under test.
        EXPECT_EQ(::ZeilenLoeschen(*T), Ja ? 2 : 0);
        ASSERT_EQ(Meldungen.Meldungen().size(), 1);
        const tMeldung& M = Meldungen.Letzte();
        EXPECT_EQ(M.Titel, "Zeilen löschen");
        EXPECT_EQ(M.Anweisung, "Gruppenprozess durchführen?");
        EXPECT_EQ(M.Inhalt, "Sie haben insgesamt 2 Datensätze markiert.");
        EXPECT_EQ(M.Icon, miFrage);
        EXPECT_EQ(M.Buttons, MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen);
        EXPECT_EQ(T->Zeilenzahl(), Ja ? 25 : 27);
        // With rows 2 and 5 gone, old row 3 moves up to 2 and old row 6 to 4.
        EXPECT_EQ(Zelle(2, "Name"), Ja ? "Baumann" : "Bauer");
        EXPECT_EQ(Zelle(4, "Name"), Ja ? "Friedrich" : "Brandt");
        EXPECT_EQ(T->HatUngesicherteAenderungen(), Ja);
    }
    // Progress is not cleared between passes, so a single run in it means that Nein and Abbrechen
    // started none. Row 5 is reported before row 2: going upwards, a deletion does not shift the
    // rows still to go.
    EXPECT_EQ(Fortschritt.Aufrufe(),
              QStringList({"Start 2 Lösche Zeilen ...", "Weiter Busch, Ben", "Weiter Bauer, Paul", "Stopp"}));
}

// Without marks the current row goes, asked like any single deletion when
// the settings want it; either way the save question knows of it.
TEST_F(ZeilenLoeschen, OhneMarkierungDieAktuelleZeile)
{
    // clang-format off
    struct tFall { bool Bestaetigen; int Antwort; bool Geloescht; };
    const tFall Faelle[] = {
        {false, 0,                      true},
        {true,  MeldungsErgebnis::Nein, false},
        {true,  MeldungsErgebnis::Ja,   true},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Bestaetigen);
        Meldungen.Leeren();
        LadeDemoKlasse("klasse-10a");
        T->SetzeVeraendert(false);
        Dat->Parameter.Allgemein.LoeschenBestaetigen = F.Bestaetigen;
        T->SetzeAktuelleZelle(3, 2);
        // Antwort 0 stands for no question expected, so nothing is queued.
        if (F.Antwort)
            Meldungen.Antworte(F.Antwort);
        EXPECT_EQ(::ZeilenLoeschen(*T), F.Geloescht ? 1 : 0);
        ASSERT_EQ(Meldungen.Meldungen().size(), F.Bestaetigen ? 1 : 0);
        if (F.Bestaetigen) {
            EXPECT_EQ(Meldungen.Letzte().Anweisung, "Datensatz löschen?");
        }
        EXPECT_EQ(Zelle(3, "Name"), F.Geloescht ? "Brandt" : "Baumann");
        EXPECT_EQ(T->HatUngesicherteAenderungen(), F.Geloescht);
    }
    EXPECT_TRUE(Fortschritt.Aufrufe().isEmpty());

    // An empty table says so; a host class has no such command.
    Meldungen.Leeren();
    T->KlasseLeeren();
    EXPECT_EQ(::ZeilenLoeschen(*T), 0);
    ASSERT_EQ(Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(Meldungen.Letzte().Anweisung, "Keine Notenbilder vorhanden");
    LadeDemoKlasse("klasse-10a");
    Modus(amVarnik);
    EXPECT_EQ(::ZeilenLoeschen(*T), 0);
    EXPECT_EQ(T->Zeilenzahl(), 27);
}
