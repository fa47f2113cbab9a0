#pragma once

#include "app/files/TextTabelle.h"

#include <QString>

class QIODevice;

// Reading the first worksheet of a spreadsheet into a table: the first
// non-empty row holds the headers. Cells come as the spreadsheet shows them
// (shared and inline strings, numbers in their format, formulas by their last
// computed value); empty rows are skipped.
struct tTabellenkalkulationErgebnis
{
    tTextTabelle Tabelle;
    QString Fehler; // German; empty on success

    bool Ok() const { return Fehler.isEmpty(); }
};

// Office Open XML workbooks (".xlsx").
tTabellenkalkulationErgebnis LiesXlsx(QIODevice& Geraet);
tTabellenkalkulationErgebnis LiesXlsx(const QString& Pfad);

// Binary workbooks of the older format (".xls"); needs the FreeXL library.
bool XlsLesbar();
tTabellenkalkulationErgebnis LiesXls(const QString& Pfad);

// By extension (ignoring case): ".xlsx" or ".xls".
tTabellenkalkulationErgebnis LiesTabellenkalkulation(const QString& Pfad);

namespace TabellenkalkulationFehler {
inline const QString KeinTabellenblatt = QStringLiteral("Die Arbeitsmappe enthält kein Tabellenblatt.");
inline const QString LeeresTabellenblatt = QStringLiteral("Das erste Tabellenblatt der Arbeitsmappe ist leer.");
// A row or a column past the last one a spreadsheet program can hold.
inline const QString ZuVieleZeilen = QStringLiteral(
    "Die Arbeitsmappe ist beschädigt: Das Tabellenblatt reicht über die letzte mögliche Zeile 1048576 hinaus.");
inline const QString ZuVieleSpalten = QStringLiteral(
    "Die Arbeitsmappe ist beschädigt: Das Tabellenblatt reicht über die letzte mögliche Spalte XFD hinaus.");
} // namespace TabellenkalkulationFehler
