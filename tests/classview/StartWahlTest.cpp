/*
 * Scripts the user's answers to the start questions, both the normal one with or without a host
 * and the administrator's. Each case queues one answer, asks its question, then compares the
 * returned choice and the recorded message: buttons in order, default button, instruction and
 * icon.
 */
#include "classview/StartWahl.h"

#include "app/messages/Meldung.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

TEST(StartWahl, DreiOderFuenfWegeUndDieWahlDesAdministrators)
{
    tSkriptPresenter meldungen;
    const int erste = MeldungsErgebnis::ErsteAuswahl;
    // clang-format off
    struct Fall { const char* name; tStartWahl (*frage)(); QStringList knoepfe; int standard; int antwort; tStartWahl wahl; };
    // Answers and defaults count from erste. In the row with classes, erste + 3 is the fourth
    // button, Lernabschnitt wählen, and default 1 is the second button. Leaving without a choice
    // comes in two forms that must both give Nichts: the Abbrechen button at its own position
    // (erste + 2 without a host) and a closed window, which answers MeldungsErgebnis::Abbrechen.
    const Fall faelle[] = {
        {"ohne Host", [] { return FrageStartWahl(false); },
         {"Analyse eines einzelnen Notenbildes", "Leistungsdaten einer QZ4-Notendatei einlesen", "Abbrechen"}, 0, erste + 1, tStartWahl::Notendatei},
        {"ohne Host, abgebrochen", [] { return FrageStartWahl(false); },
         {"Analyse eines einzelnen Notenbildes", "Leistungsdaten einer QZ4-Notendatei einlesen", "Abbrechen"}, 0, erste + 2, tStartWahl::Nichts},
        {"mit Klassen", [] { return FrageStartWahl(true); },
         {"Analyse eines einzelnen Notenbildes", "Leistungsdaten einer Varnik-Klasse einlesen",
          "Leistungsdaten einer QZ4-Notendatei einlesen", "Lernabschnitt wählen", "Abbrechen"}, 1, erste + 3, tStartWahl::Lernabschnitt},
        {"Fenster geschlossen", [] { return FrageStartWahl(true); },
         {"Analyse eines einzelnen Notenbildes", "Leistungsdaten einer Varnik-Klasse einlesen",
          "Leistungsdaten einer QZ4-Notendatei einlesen", "Lernabschnitt wählen", "Abbrechen"}, 1, MeldungsErgebnis::Abbrechen, tStartWahl::Nichts},
        {"Administrator", [] { return FrageAdminWahl(); },
         {"Varnik-Zugriff konfigurieren", "Einstellungen des QZ4-Moduls bearbeiten", "Varnik-Benutzer anmelden", "Abbrechen"}, 0, erste + 2, tStartWahl::Anmelden},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.Leeren();
        // Queued before the call, since the question takes its answer while it runs.
        meldungen.Antworte(f.antwort);
        EXPECT_EQ(f.frage(), f.wahl);
        const tMeldung& m = meldungen.Letzte();
        EXPECT_EQ(m.AuswahlButtons, f.knoepfe);
        EXPECT_EQ(m.StandardButton, erste + f.standard);
        EXPECT_EQ(m.Anweisung, "Bitte auswählen");
        EXPECT_EQ(m.Icon, miFrage);
    }
}
