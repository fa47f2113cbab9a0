#pragma once

#include "app/settings/IniDaten.h"

#include <QByteArray>
#include <QString>

// One encrypted settings file: opening reads and decrypts the whole file into
// memory, the typed readers and writers work on that copy, and Speichere
// encrypts the whole text and replaces the file atomically. Keys that no writer
// touched survive a save. A missing file counts as empty, so every key reads
// its default.
class tVerschluesselteIni
{
public:
    tVerschluesselteIni(QString Datei, QByteArray Schluessel);

    // False when the file exists but cannot be read or decrypted (another
    // key, truncated, foreign); the contents are then empty.
    [[nodiscard]] bool Oeffne();
    // False when the file could not be written; the old file is then unchanged.
    [[nodiscard]] bool Speichere() const;

    const QString& Datei() const { return m_datei; }
    bool Existierte() const { return m_existierte; }
    void Leeren() { m_daten = {}; }

    QString LiesString(const QString& Sektion, const QString& Schluessel, const QString& Vorgabe) const;
    // Decimal numbers, surrounding blanks allowed; anything else gives the default.
    int LiesInteger(const QString& Sektion, const QString& Schluessel, int Vorgabe) const;
    // Stored as "1"/"0"; any other number counts as true.
    bool LiesBool(const QString& Sektion, const QString& Schluessel, bool Vorgabe) const;

    void SchreibeString(const QString& Sektion, const QString& Schluessel, const QString& Wert);
    void SchreibeInteger(const QString& Sektion, const QString& Schluessel, int Wert);
    void SchreibeBool(const QString& Sektion, const QString& Schluessel, bool Wert);

    bool HatWert(const QString& Sektion, const QString& Schluessel) const;

    // Settings files are a few kilobytes; anything far larger is not one of them.
    static constexpr qint64 MaxDateiGroesse = 4 * 1024 * 1024;

private:
    QString m_datei;
    QByteArray m_schluessel;
    tIniDaten m_daten;
    bool m_existierte = false;
};
