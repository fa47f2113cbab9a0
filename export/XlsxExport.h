#pragma once

#include "export/DokumentEigenschaften.h"

#include <QByteArray>

class tExportTabelle;

// The visible cells as an Excel workbook (".xlsx", Office Open XML) with one
// sheet "Tabelle1": columns sized to their texts, thin borders on every cell,
// cell colours and bold cells kept, line breaks wrapped, header rows frozen
// and repeated on every printed page, printed on A4 fitted to the page width.
// Whole numbers go in as numbers, everything else as the text shown.
bool ErzeugeXlsx(const tExportTabelle& Tabelle, const tDokumentEigenschaften& Eigenschaften, QByteArray& Mappe);
