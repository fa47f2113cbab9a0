#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

// LibreOffice as the teacher's office program: converts many files in one
// run, with a profile folder of its own, so that runs of several tests and a
// user's own LibreOffice never meet.
class tBuero
{
public:
    // Converts Dateien into Ordner as Format ("xls", "csv", "pdf", ...);
    // Eingabefilter for text files whose separator LibreOffice must be told.
    // The converted files' paths, in the order of Dateien.
    QStringList Konvertiere(const QStringList& Dateien, const QString& Format, const QString& Ordner,
                            const QString& Eingabefilter = {})
    {
        EXPECT_TRUE(m_profil.isValid());
        QDir().mkpath(Ordner);
        QStringList argumente{QStringLiteral("-env:UserInstallation=") +
                                  QUrl::fromLocalFile(m_profil.path()).toString(),
                              QStringLiteral("--headless"), QStringLiteral("--norestore")};
        if (!Eingabefilter.isEmpty())
            argumente << QStringLiteral("--infilter=") + Eingabefilter;
        argumente << QStringLiteral("--convert-to") << Format << QStringLiteral("--outdir") << Ordner << Dateien;
        QProcess lauf;
        lauf.start(QStringLiteral("soffice"), argumente);
        EXPECT_TRUE(lauf.waitForFinished(300000)) << "soffice läuft zu lange";
        EXPECT_EQ(lauf.exitCode(), 0) << lauf.readAllStandardError().toStdString();
        const QString endung = Format.section(u':', 0, 0);
        QStringList ergebnis;
        for (const QString& d : Dateien) {
            const QString ziel = QDir(Ordner).filePath(QFileInfo(d).completeBaseName() + u'.' + endung);
            EXPECT_TRUE(QFileInfo::exists(ziel)) << ziel.toStdString();
            ergebnis << ziel;
        }
        return ergebnis;
    }

private:
    QTemporaryDir m_profil;
};
