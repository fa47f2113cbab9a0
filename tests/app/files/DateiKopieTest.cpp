#include "app/files/DateiKopie.h"
#include "app/files/TextDatei.h"
#include "support/SkriptPresenter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void schreibe(const QString& Pfad, const QByteArray& Inhalt, const QDateTime& Zeit = {})
{
    QFile datei(Pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(Inhalt);
    datei.flush(); // a later flush would set the time again
    if (Zeit.isValid())
        datei.setFileTime(Zeit, QFileDevice::FileModificationTime);
}

QByteArray lies(const QString& Pfad)
{
    QFile datei(Pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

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
    EXPECT_EQ(QFileInfo(ziel).lastModified(), QFileInfo(quelle).lastModified());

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
    EXPECT_EQ(KopiereDateien(quelle.path(), ziel.path(), QStringLiteral("*.rQZ4"), true), 0);
    EXPECT_EQ(KopiereDateien(quelle.path(), ziel.filePath("fehlt"), QStringLiteral("*.rQZ4"), false), -1);
}
