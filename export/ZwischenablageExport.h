#pragma once

#include <QString>

class tExportTabelle;

// The visible cells as tab-separated text, rows joined by CR LF, as
// spreadsheets paste them.
QString ErzeugeTabText(const tExportTabelle& Tabelle);

// Puts the visible cells on the clipboard: as text, or with AlsHtml as an
// HTML table (with the text beside it for programs without HTML).
void KopiereInZwischenablage(const tExportTabelle& Tabelle, bool AlsHtml);
