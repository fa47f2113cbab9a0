#pragma once

#include <QByteArray>
#include <QString>

class tExportTabelle;

// How the table is laid out on a page.
struct tHtmlTabellenForm
{
    int Zellabstand = 3; // cell padding in pixels
    bool Gitterlinien = true;
    bool OhneUmbruch = false; // lines of a cell break only where the text breaks them
};

// The visible cells as an HTML table: texts escaped, line breaks kept, cell
// colours, bold cells and the table's font carried over.
QString ErzeugeHtmlTabelle(const tExportTabelle& Tabelle, const tHtmlTabellenForm& Form = {});

// The table's heading as a bold paragraph; empty when it has none.
QString ErzeugeHtmlUeberschrift(const tExportTabelle& Tabelle);

// A complete UTF-8 HTML document around the table.
QByteArray ErzeugeHtml(const tExportTabelle& Tabelle, const QString& Titel);
