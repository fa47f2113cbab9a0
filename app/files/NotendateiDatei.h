#pragma once

#include "app/files/DateiErgebnis.h"
#include "app/files/TextTabelle.h"

#include <QChar>
#include <QString>

// Grade files on disk: plain ".qz4l" and encrypted ".qz4c". These are the
// building blocks of saving, opening and importing a class; on failure they
// report the message and change nothing. A message about reading carries no
// title: the command that read (opening, importing) names it.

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
tDateiErgebnis SchreibeNotendatei(const QString& Pfad, const tTextTabelle& Raster, const QString& Passwort);

// Reads a grade file or a delimited text file into Tabelle; with a password
// the file is decrypted in memory first. Trenner QChar() detects the
// separator. On failure Tabelle stays as it was. Threads: see LiesTrennText.
tDateiErgebnis LiesNotendatei(const QString& Pfad, const QString& Passwort, tTextTabelle& Tabelle,
                              QChar Trenner = QChar(), int Threads = 1);

// Reads a file to import: ".xls" and ".xlsx" (ignoring case) as spreadsheet,
// everything else like LiesNotendatei.
tDateiErgebnis LiesImportdatei(const QString& Pfad, const QString& Passwort, tTextTabelle& Tabelle);
