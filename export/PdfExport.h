#pragma once

#include "export/DokumentEigenschaften.h"

#include <QByteArray>

class tExportTabelle;

// The visible cells as a PDF table on A4 (landscape for wide tables), laid
// out by the rich-text engine from the HTML export, header rows repeated on
// every page. Title, author and creator go into the document information.
bool ErzeugePdf(const tExportTabelle& Tabelle, const tDokumentEigenschaften& Eigenschaften, QByteArray& Pdf);

// Appends an incremental update to a PDF whose last section has a classic
// cross-reference table: a new document information dictionary with title,
// author and creator. False (PDF unchanged) when the file's tail is not
// understood.
bool SetzePdfInfo(QByteArray& Pdf, const tDokumentEigenschaften& Eigenschaften);
