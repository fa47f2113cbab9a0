/*
 * Checks how bytes become a list of text lines and how a file that cannot be opened is reported. A
 * byte order mark settles the encoding; without one, the text is ANSI, or is judged line by line
 * if detection is switched on.
 */
#include "app/files/TextDatei.h"
#include "app/files/DateiKopie.h"
#include "support/TestDatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TextDatei, KodierungNachBomUndZeilenweiserErkennung)
{
    // clang-format off
    struct Fall { const char* name; QByteArray daten; bool erkennen; QStringList zeilen; };
    // The byte strings with zeros need an explicit length, and "\x00" "a" is split because \x00a
    // would be read as one escape. The mixed case has one UTF-8 and one ANSI line, and both give
    // Müller.
    const Fall faelle[] = {
        {"UTF-8 mit BOM",      "\xEF\xBB\xBFM\xC3\xBCller\r\nWei\xC3\x9F\r\n", false, {"Müller", "Weiß"}},
        {"UTF-16 LE",          QByteArray("\xFF\xFE" "\xFC\x00" "\n\x00" "a\x00", 8), false, {"ü", "a"}},
        {"UTF-16 BE",          QByteArray("\xFE\xFF" "\x00\xFC" "\x00\r" "\x00" "a", 8), false, {"ü", "a"}},
        {"ANSI",               "M\xFCller\r\x80", false, {"Müller", "€"}},
        {"ANSI ohne Erkennung liest UTF-8 falsch", "M\xC3\xBCller", false, {"MÃ¼ller"}},
        {"gemischt, erkannt",  "M\xC3\xBCller\nM\xFCller\n", true, {"Müller", "Müller"}},
        {"Leerzeilen bleiben", "a\n\nb", true, {"a", "", "b"}},
        {"leer",               "", true, {}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(DekodiereTextZeilen(f.daten, f.erkennen), f.zeilen);
    }
}

TEST(TextDatei, NichtLesbareDateiWirdGemeldet)
{
    QTemporaryDir ordner;
    Schreibe(ordner.filePath("a.txt"), "eins\ntwo\n");
    QStringList zeilen;
    EXPECT_TRUE(LiesTextDatei(ordner.filePath("a.txt"), zeilen));
    EXPECT_EQ(zeilen, QStringList({"eins", "two"}));

    const QString fehlt = ordner.filePath("fehlt.txt");
    // zeilen still holds the two lines read before, so the check below proves that a failed read
    // empties the list.
    const tDateiErgebnis e = LiesTextDatei(fehlt, zeilen);
    EXPECT_FALSE(e);
    EXPECT_TRUE(zeilen.isEmpty());
    EXPECT_TRUE(e.Titel.isEmpty());
    EXPECT_EQ(e.Anweisung, QStringLiteral("Die Datei\r%1\rkann nicht geöffnet werden!").arg(fehlt));
    EXPECT_TRUE(e.Inhalt.isEmpty());
}
