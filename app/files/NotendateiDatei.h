#pragma once

#include "app/files/TextTabelle.h"

#include <QChar>
#include <QString>

// Grade files on disk: plain ".qz4l" and encrypted ".qz4c". These are the
// building blocks of saving, opening and importing a class; they show their
// own messages on failure and change nothing then.

// Crypt state of a file.
namespace NotendateiKrypto {
constexpr int FehltDatei = -1;         // the file does not exist
constexpr int KeineQz4c = -2;          // its extension (ignoring case) is not ".qz4c"
constexpr int NichtVerschluesselt = 1; // readable text starting with "ID;Name;Vorname;"
constexpr int Verschluesselt = 2;      // anything else
} // namespace NotendateiKrypto

int NotendateiStatus(const QString& FileName);

// Writes Raster (row 0 the raw headers) as a grade file; with a password
// encrypted. The plaintext of an encrypted file is built in memory and never
// written to disk; a failed save keeps the former file.
bool SchreibeNotendatei(const QString& Pfad, const tTextTabelle& Raster, const QString& Passwort);

// Reads a grade file or a delimited text file into Tabelle; with a password
// the file is decrypted in memory first. Trenner QChar() detects the
// separator. On failure the message (titled Titel for reading errors) is
// shown and Tabelle stays as it was.
bool LiesNotendatei(const QString& Pfad, const QString& Passwort, tTextTabelle& Tabelle,
                    const QString& Titel = QStringLiteral("QZ4-Leistungsdatei öffnen"), QChar Trenner = QChar());

// Reads a file to import: ".xls" and ".xlsx" (ignoring case) as spreadsheet,
// everything else like LiesNotendatei.
bool LiesImportdatei(const QString& Pfad, const QString& Passwort, tTextTabelle& Tabelle,
                     const QString& Titel = QStringLiteral("Datenimport"));
