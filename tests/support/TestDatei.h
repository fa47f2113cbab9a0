#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The files a test sets up and looks at afterwards.

// The whole file; "<fehlt>" when it cannot be read, so that a missing file
// never passes for an empty one.
inline QByteArray Inhalt(const QString& Pfad)
{
    QFile datei(Pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

// Writes Daten; with a time given, the file's modification time is set to it.
inline void Schreibe(const QString& Pfad, const QByteArray& Daten, const QDateTime& Zeit = {})
{
    QFile datei(Pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << Pfad.toStdString();
    ASSERT_EQ(datei.write(Daten), Daten.size()) << Pfad.toStdString();
    datei.flush(); // a later flush would set the time again
    if (Zeit.isValid()) {
        ASSERT_TRUE(datei.setFileTime(Zeit, QFileDevice::FileModificationTime)) << Pfad.toStdString();
    }
}

// A fixture with a temporary folder of the test's own, removed with it.
class tTestOrdner : public ::testing::Test
{
protected:
    QString Pfad(const QString& Name) const { return m_ordner.filePath(Name); }
    QStringList Dateien(QDir::Filters Filter = QDir::Files) const { return QDir(m_ordner.path()).entryList(Filter); }

    QTemporaryDir m_ordner;
};
