/*
 * Drives tTextEditorLogik by direct calls, with real files in a temporary folder and scripted
 * objects that record messages and file dialogs and supply the answers. A case queues an answer,
 * calls the logic, then compares the return value with the recorded dialogs and messages and with
 * the bytes on disk. The scripted objects are never passed to the logic: they work by being alive,
 * so they must exist before the first call that may ask or report something.
 */
#include "ancillary/TextEditorLogik.h"
#include "support/FehlerGeraet.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptPresenter.h"
#include "support/TestDatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Follows one object through three saves: cancelled, answered with a name, and repeated without a
// dialog.
TEST(TextEditorLogik, NeuerTextUnbenanntBisZumSpeichern)
{
    tSkriptPresenter meldungen;
    tSkriptDateiAuswahl dialoge;
    QTemporaryDir ordner;
    tTextEditorLogik logik;
    EXPECT_EQ(logik.Pfad, "UNBENANNT");
    EXPECT_EQ(logik.Titel(), "Text-Editor");
    EXPECT_FALSE(logik.Gespeichert);

    // "Speichern" of a new text asks for a name; cancelled, nothing is written.
    EXPECT_FALSE(logik.Speichern("Zeile"));
    // No answer was queued, and the unanswered dialog counts as cancelled. The assertion guards
    // the first() calls below, which need a non-empty list.
    ASSERT_EQ(dialoge.Dialoge().size(), 1);
    EXPECT_EQ(dialoge.Dialoge().first().Filter, QStringList({"Textdateien (*.txt)", "Alle Dateien (*)"}));
    EXPECT_EQ(dialoge.Dialoge().first().StandardEndung, "txt");
    EXPECT_EQ(logik.Pfad, "UNBENANNT");

    const QString datei = ordner.filePath("ergebnisse.txt");
    dialoge.Antworte(datei);
    ASSERT_TRUE(logik.Speichern(QStringLiteral("Prüfung\nÄnderung")));
    // The literal is split after \xBC because the f of "fung" is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(Inhalt(datei), "Pr\xC3\xBC"
                             "fung\n\xC3\x84nderung"); // UTF-8, no byte-order mark
    EXPECT_EQ(logik.Pfad, datei);
    // Once a name is known the title is the path itself; before that it was the plain program
    // title.
    EXPECT_EQ(logik.Titel(), datei);
    EXPECT_TRUE(logik.Gespeichert);
    // Now "Speichern" writes there without a dialog.
    ASSERT_TRUE(logik.Speichern("neu"));
    // Two dialogs for three saves: the cancelled one and the answered one.
    EXPECT_EQ(dialoge.Dialoge().size(), 2);
    EXPECT_EQ(Inhalt(datei), "neu");
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}

// A failed save keeps the former file byte for byte and says so.
TEST(TextEditorLogik, FehlgeschlagenesSpeichernBehaeltDieDatei)
{
    tSkriptPresenter meldungen;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("alt.txt");
    Schreibe(datei, "alter Inhalt");
    tTextEditorLogik logik;
    logik.Pfad = datei;
    // The cast gives both list elements one type; a plain 3 would be an int, and the type of the
    // loop's list could not be deduced.
    for (const qint64 nach : {qint64(3), tSpeicherFehler::BeimUebernehmen}) {
        SCOPED_TRACE(nach);
        // The presenter outlives both passes, so without clearing it the second pass would count
        // two messages.
        meldungen.Leeren();
        // Built anew in each pass, so that Speicherungen() counts this attempt alone.
        tSpeicherFehler fehler(nach);
        EXPECT_FALSE(logik.Speichern(QStringLiteral("ganz neuer Inhalt")));
        // Shows that the save really reached the injected failure and did not give up earlier for
        // another reason.
        EXPECT_EQ(fehler.Speicherungen(), 1);
        EXPECT_EQ(Inhalt(datei), "alter Inhalt");
        ASSERT_EQ(meldungen.Meldungen().size(), 1);
        EXPECT_EQ(meldungen.Letzte().Anweisung, "Die Datei konnte nicht gespeichert werden.");
        EXPECT_EQ(meldungen.Letzte().Icon, miFehler);
        // A partly written file left beside the old one would appear here as a second entry.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"alt.txt"});
    }
    // Neither setting the path by hand nor a failed save marks the text as saved.
    EXPECT_FALSE(logik.Gespeichert);
}

TEST(TextEditorLogik, LadeDatei)
{
    tSkriptPresenter meldungen;
    tSkriptDateiAuswahl dialoge;
    QTemporaryDir ordner;
    tTextEditorLogik logik;
    QString text = QStringLiteral("bisher");
    // The text is passed by reference; a failed load must leave both it and the path as they were.
    EXPECT_FALSE(logik.LadeDatei(ordner.filePath("fehlt.txt"), text));
    EXPECT_EQ(text, "bisher");
    EXPECT_EQ(logik.Pfad, "UNBENANNT");

    // A name without a dot, as "Alle Dateien" finds it on Linux.
    const QString datei = ordner.filePath("NOTIZEN");
    // The file starts with a UTF-8 byte-order mark and has CRLF line ends. The loaded text has
    // neither, and the final line break is gone too. The split keeps the e out of the \x9F escape.
    Schreibe(datei, "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
                    "e\r\nzweite Zeile\r\n");
    dialoge.Antworte(datei);
    ASSERT_TRUE(logik.Oeffnen(text));
    EXPECT_EQ(text, "Grüße\nzweite Zeile");
    EXPECT_EQ(logik.Pfad, datei);
    // Covers the failed load above as well: a file that does not exist is told by the return
    // value, without a message.
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());

    // Read-only: neither opening nor saving.
    logik.NoEdit = true;
    EXPECT_FALSE(logik.Oeffnen(text));
    EXPECT_FALSE(logik.Speichern(text));
    // Still the one dialog from the successful opening, so with NoEdit set Oeffnen refuses before
    // it asks for a name.
    EXPECT_EQ(dialoge.Dialoge().size(), 1);
}

// The question before closing: Cancel keeps the window, Yes saves first
// (a cancelled save keeps it too), No discards; unchanged asks nothing.
TEST(TextEditorLogik, FrageVorDemSchliessen)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("text.txt");
    // clang-format off
    struct tFall { const char* name; bool geaendert; int antwort; QString dialog; bool schliesst; bool gespeichert; int fragen; };
    // An empty dialog path stands for a cancelled file dialog, and gespeichert says whether the
    // file exists afterwards. In "Ja, gespeichert" the answer Yes leads to a save; the text has no
    // name yet, so the file dialog supplies datei, the file is written and closing is allowed.
    const tFall faelle[] = {
        {"unverändert",                 false, 0,                           {},    true,  false, 0},
        {"Abbrechen",                   true,  MeldungsErgebnis::Abbrechen, {},    false, false, 1},
        {"Nein",                        true,  MeldungsErgebnis::Nein,      {},    true,  false, 1},
        {"Ja, gespeichert",             true,  MeldungsErgebnis::Ja,        datei, true,  true,  1},
        {"Ja, Speichern abgebrochen",   true,  MeldungsErgebnis::Ja,        {},    false, false, 1},
    };
    // clang-format on
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The folder is shared by all rows; the file left by "Ja, gespeichert" would otherwise
        // make the next row look saved.
        QFile::remove(datei);
        tSkriptPresenter meldungen;
        tSkriptDateiAuswahl dialoge;
        // Both answers are queued before the call, because DarfSchliessen asks and saves within
        // that one call.
        meldungen.Antworte(f.antwort);
        dialoge.Antworte(f.dialog);
        tTextEditorLogik logik;
        EXPECT_EQ(logik.DarfSchliessen(f.geaendert, "Text"), f.schliesst);
        ASSERT_EQ(meldungen.Meldungen().size(), f.fragen);
        if (f.fragen) {
            EXPECT_EQ(meldungen.Letzte().Anweisung, "Änderungen speichern in UNBENANNT?");
            EXPECT_EQ(meldungen.Letzte().Icon, miFrage);
            EXPECT_EQ(meldungen.Letzte().Buttons,
                      MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen);
        }
        EXPECT_EQ(QFile::exists(datei), f.gespeichert);
    }
}

// Pins the start geometry, which is available without an editor object.
TEST(TextEditorLogik, GeometrieFuerDenLauf)
{
    const tFormular& g = tTextEditorLogik::Geometrie();
    EXPECT_EQ(g.L, 0);
    EXPECT_EQ(g.T, 0);
    EXPECT_EQ(g.W, 640);
    EXPECT_EQ(g.H, 480);
}
