#pragma once

#include "export/DokumentEigenschaften.h"

#include <QByteArray>

class tExportTabelle;

// The visible cells as a Word document (Office Open XML): one table on A4,
// landscape for wide tables, with shading, text colours, bold cells and
// header rows that repeat on every page. False when the package cannot be
// built.
bool ErzeugeDocx(const tExportTabelle& Tabelle, const tDokumentEigenschaften& Eigenschaften, QByteArray& Dokument);
