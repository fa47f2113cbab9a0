/*
 * Checks how message texts are split into their display parts and how answers come back to the
 * caller. While a tSkriptPresenter exists it takes the place of the dialog, keeps each tMeldung
 * and answers from the queue filled by Antworte. With an empty queue it picks a default from the
 * buttons offered.
 */
#include "app/messages/Meldung.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

TEST(Meldung, AufbereitungDerTexte)
{
    // clang-format off
    struct Fall { const char* name; QString titel, inhalt, anzeigeTitel, anzeigeInhalt, details; QStringList radios; bool zentriert; };
    // In the content, "#" starts the radio texts and "~" the details: "a~b#x;y" gives "a", details
    // "b" and radios "x" and "y". Empty radio texts are dropped, so "#;eins;;zwei;" leaves two. A
    // leading ">" in the title centres the message and is removed. "C:\\neu" is a backslash
    // followed by n, which must not turn into a line break.
    const Fall faelle[] = {
        {"schlicht",        "Titel",   "Text",           "Titel", "Text",   "",       {},                 false},
        {"Expander",        "T",       "kurz~lang",      "T",     "kurz",   "lang",   {},                 false},
        {"Radioliste",      "T",       "Frage?#eins;zwei","T",    "Frage?", "",       {"eins", "zwei"},   false},
        {"Radio und Tilde", "T",       "a~b#x;y",        "T",     "a",      "b",      {"x", "y"},         false},
        {"Bildschirmmitte", ">Start",  "",               "Start", "",       "",       {},                 true},
        {"Backslash-N",     "C:\\neu", "",               "C:\\neu", "",     "",       {},                 false},
        {"leere Radiotexte","T",       "F#;eins;;zwei;", "T",     "F",      "",       {"eins", "zwei"},   false},
        // A file name keeps its "#" and "~"; the markup around it still works.
        {"Dateiname",       "T",       "Datei: " + MeldungsDaten("/home/k#10/~alt.qz4l") + "~mehr", "T", "Datei: /home/k#10/~alt.qz4l", "mehr", {}, false},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tSkriptPresenter skript;
        ZeigeMeldung(f.titel, "A", f.inhalt, miInformation, MeldungsButton::OK);
        const tMeldung& m = skript.Letzte();
        EXPECT_EQ(m.AnzeigeTitel, f.anzeigeTitel);
        EXPECT_EQ(m.AnzeigeInhalt, f.anzeigeInhalt);
        EXPECT_EQ(m.Details, f.details);
        EXPECT_EQ(m.RadioButtons, f.radios);
        EXPECT_EQ(m.ZentriertAufBildschirm, f.zentriert);
    }
}

TEST(Meldung, ErgebnisseAusDemSkript)
{
    tSkriptPresenter skript;
    skript.Antworte(MeldungsErgebnis::Abbrechen);
    EXPECT_EQ(ZeigeMeldung("T", "A", "", miFrage, MeldungsButton::OK | MeldungsButton::Abbrechen),
              MeldungsErgebnis::Abbrechen);
    // The queued number comes back unchanged as the result of ZeigeAuswahl. Its button texts are
    // separated by commas, unlike the radio texts.
    skript.Antworte(102);
    EXPECT_EQ(ZeigeAuswahl("T", "A", "", 100, 2, "eins,zwei,drei", miFrage), 102);
    const tMeldung& auswahl = skript.Letzte();
    EXPECT_EQ(auswahl.AuswahlButtons, QStringList({"eins", "zwei", "drei"}));
    EXPECT_TRUE(auswahl.AlsCommandLinks());
    EXPECT_FALSE(auswahl.HatOwnerFenster);

    // The short form fills neither title nor content.
    ZeigeKurzMeldung("Nur das", miFehler, MeldungsButton::OK);
    EXPECT_TRUE(skript.Letzte().Titel.isEmpty());
    EXPECT_TRUE(skript.Letzte().Inhalt.isEmpty());
}

TEST(Meldung, KonsoleWaehltDieHarmloseAntwort)
{
    tSkriptPresenter skript; // empty queue: answers like the console
    // The default is not simply the refusal: Ja with Nein gives Nein, but OK with Abbrechen gives
    // OK.
    EXPECT_EQ(ZeigeMeldung("T", "A", "", miFrage, MeldungsButton::Ja | MeldungsButton::Nein), MeldungsErgebnis::Nein);
    EXPECT_EQ(ZeigeMeldung("T", "A", "", miFrage, MeldungsButton::OK | MeldungsButton::Abbrechen),
              MeldungsErgebnis::OK);
    EXPECT_EQ(ZeigeAuswahl("T", "A", "", 101, 0, "a,b", miFrage), 101);
}
