#pragma once

#include <QByteArray>
#include <QString>

class tExportTabelle;

// The visible cells as an HTML table: texts escaped, line breaks kept, cell
// colours, bold cells and the table's font carried over.
// VolleBreite: the table spans the page, as printing and PDF lay it out.
QString ErzeugeHtmlTabelle(const tExportTabelle& Tabelle, bool VolleBreite = false);

// A complete UTF-8 HTML document around the table.
QByteArray ErzeugeHtml(const tExportTabelle& Tabelle, const QString& Titel);
