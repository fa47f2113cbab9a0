/*
 * Exercises decoding of text bytes into lines, reading a text file with an error message on
 * failure, and copying files singly or by mask. The tests work on real files in temporary folders
 * that vanish with their test. Two helpers write and read these files outside the code under test.
 * The copy tests give files explicit modification times, because the choice to copy depends on
 * which side is newer, and each step builds on the target the step before left.
 */
#include "app/DateiKopie.h"
#include "app/TextDatei.h"
#include "support/SkriptPresenter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An ASSERT in a helper leaves only the helper, so the calling test goes on after a failed open.
// Without a valid Zeit the file keeps the time of writing.
void schreibe(const QString& Pfad, const QByteArray& Inhalt, const QDateTime& Zeit = {})
{
    QFile datei(Pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(Inhalt);
    datei.flush(); // a later flush would set the time again
    if (Zeit.isValid())
        datei.setFileTime(Zeit, QFileDevice::FileModificationTime);
}

// A file that cannot be opened reads as empty, so compare the result with non-empty content only.
QByteArray lies(const QString& Pfad)
{
    QFile datei(Pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

TEST(TextDatei, KodierungNachBomUndZeilenweiserErkennung)
{
    // clang-format off
    struct Fall { const char* name; QByteArray daten; bool erkennen; QStringList zeilen; };
    // The UTF-16 rows pass the length 8 because their zero bytes would end a plain C string early.
    // With detection on, each line is judged alone: C3 BC is valid UTF-8, a lone FC is not and is
    // read as ANSI.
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
    schreibe(ordner.filePath("a.txt"), "eins\ntwo\n");
    tSkriptPresenter skript;
    QStringList zeilen;
    EXPECT_TRUE(LiesTextDatei(ordner.filePath("a.txt"), zeilen));
    EXPECT_EQ(zeilen, QStringList({"eins", "two"}));

    const QString fehlt = ordner.filePath("fehlt.txt");
    EXPECT_FALSE(LiesTextDatei(fehlt, zeilen));
    // The list still held two lines from the first read, so this shows that a failed read clears
    // it.
    EXPECT_TRUE(zeilen.isEmpty());
    ASSERT_EQ(skript.Meldungen().size(), 1);
    EXPECT_EQ(skript.Letzte().Anweisung, QStringLiteral("Die Datei\r%1\rkann nicht geöffnet werden!").arg(fehlt));
    EXPECT_EQ(skript.Letzte().Icon, miFehler);
    // With false as the last argument the failure is only returned, and the count of messages
    // stays at one.
    EXPECT_FALSE(LiesTextDatei(fehlt, zeilen, true, false));
    EXPECT_EQ(skript.Meldungen().size(), 1);
}

TEST(DateiKopie, NurWennNoetig)
{
    QTemporaryDir ordner;
    const QDateTime alt = QDateTime::currentDateTime().addDays(-2);
    const QDateTime neu = QDateTime::currentDateTime().addDays(-1);
    const QString quelle = ordner.filePath("Vorlage.rQZ4");
    schreibe(quelle, "neu", neu);

    const QString ziel = ordner.filePath("ziel.rQZ4");
    EXPECT_TRUE(KopiereDatei(quelle, ziel, true)); // missing target
    EXPECT_EQ(lies(ziel), QByteArray("neu"));
    // The copy takes over the time of its source, so a later comparison finds the two equally old.
    EXPECT_EQ(QFileInfo(ziel).lastModified(), QFileInfo(quelle).lastModified());

    // The target is now 60 seconds newer: the conditional copy succeeds without touching it, the
    // unconditional one overwrites it.
    schreibe(ziel, "jünger", neu.addSecs(60));
    EXPECT_TRUE(KopiereDatei(quelle, ziel, true));
    EXPECT_EQ(lies(ziel), QByteArray("jünger"));
    EXPECT_TRUE(KopiereDatei(quelle, ziel, false));
    EXPECT_EQ(lies(ziel), QByteArray("neu"));

    schreibe(ziel, "älter", alt);
    EXPECT_TRUE(KopiereDatei(quelle, ziel, true));
    EXPECT_EQ(lies(ziel), QByteArray("neu"));

    // The same name in other case is the same file: nothing happens.
    EXPECT_TRUE(KopiereDatei(quelle, ordner.filePath("VORLAGE.rqz4"), false));
    // This needs a file system that tells case apart, where a real copy would show up as a second
    // file.
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("VORLAGE.rqz4")));
    EXPECT_FALSE(KopiereDatei(ordner.filePath("fehlt"), ziel, false));
}

TEST(DateiKopie, OrdnerMitMaske)
{
    QTemporaryDir quelle, ziel;
    schreibe(quelle.filePath("a.rQZ4"), "a");
    schreibe(quelle.filePath("b.rQZ4"), "b");
    schreibe(quelle.filePath("c.txt"), "c");
    EXPECT_EQ(KopiereDateien(quelle.path(), ziel.path(), QStringLiteral("*.rQZ4"), true), 2);
    EXPECT_EQ(QDir(ziel.path()).entryList(QDir::Files), QStringList({"a.rQZ4", "b.rQZ4"}));
    // The second run finds equal times and copies nothing. That counts as 0, while a missing
    // target folder gives -1.
    EXPECT_EQ(KopiereDateien(quelle.path(), ziel.path(), QStringLiteral("*.rQZ4"), true), 0);
    EXPECT_EQ(KopiereDateien(quelle.path(), ziel.filePath("fehlt"), QStringLiteral("*.rQZ4"), false), -1);
}
