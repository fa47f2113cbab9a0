/*
 * Checks when a file is copied and when the existing target stays, first for one file and then for
 * a folder with a mask. The single-file test is one chain: each step starts from the target the
 * last one left, so its order matters.
 */
#include "app/files/DateiKopie.h"
#include "app/files/TextDatei.h"
#include "support/SkriptPresenter.h"
#include "support/TestDatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DateiKopie, NurWennNoetig)
{
    QTemporaryDir ordner;
    // Times a whole day apart keep the comparison independent of how fast the test runs and how
    // finely the file system stores times.
    const QDateTime alt = QDateTime::currentDateTime().addDays(-2);
    const QDateTime neu = QDateTime::currentDateTime().addDays(-1);
    const QString quelle = ordner.filePath("Vorlage.rQZ4");
    Schreibe(quelle, "neu", neu);

    const QString ziel = ordner.filePath("ziel.rQZ4");
    EXPECT_TRUE(KopiereDatei(quelle, ziel, true)); // missing target
    EXPECT_EQ(Inhalt(ziel), QByteArray("neu"));
    // Taking over the time keeps an unchanged copy from counting as older or newer than its
    // source.
    EXPECT_EQ(QFileInfo(ziel).lastModified(), QFileInfo(quelle).lastModified());

    Schreibe(ziel, "jünger", neu.addSecs(60));
    EXPECT_TRUE(KopiereDatei(quelle, ziel, true));
    EXPECT_EQ(Inhalt(ziel), QByteArray("jünger"));
    // The same pair of files as before, but without the condition the newer target is overwritten.
    EXPECT_TRUE(KopiereDatei(quelle, ziel, false));
    EXPECT_EQ(Inhalt(ziel), QByteArray("neu"));

    Schreibe(ziel, "älter", alt);
    EXPECT_TRUE(KopiereDatei(quelle, ziel, true));
    EXPECT_EQ(Inhalt(ziel), QByteArray("neu"));

    // The same name in other case is the same file: nothing happens.
    EXPECT_TRUE(KopiereDatei(quelle, ordner.filePath("VORLAGE.rqz4"), false));
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("VORLAGE.rqz4")));
    EXPECT_FALSE(KopiereDatei(ordner.filePath("fehlt"), ziel, false));
}

TEST(DateiKopie, OrdnerMitMaske)
{
    QTemporaryDir quelle, ziel;
    Schreibe(quelle.filePath("a.rQZ4"), "a");
    Schreibe(quelle.filePath("b.rQZ4"), "b");
    Schreibe(quelle.filePath("c.txt"), "c");
    EXPECT_EQ(KopiereDateien(quelle.path(), ziel.path(), QStringLiteral("*.rQZ4"), true), 2);
    EXPECT_EQ(QDir(ziel.path()).entryList(QDir::Files), QStringList({"a.rQZ4", "b.rQZ4"}));
    EXPECT_EQ(KopiereDateien(quelle.path(), ziel.path(), QStringLiteral("*.rQZ4"), true), 0);
    // -1 marks a failure and stays distinct from 0, which means that nothing needed copying.
    EXPECT_EQ(KopiereDateien(quelle.path(), ziel.filePath("fehlt"), QStringLiteral("*.rQZ4"), false), -1);
}
