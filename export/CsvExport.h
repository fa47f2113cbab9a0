#pragma once

#include <QByteArray>

class tExportTabelle;

// The visible cells as CSV: ";" between fields, CR LF between rows, UTF-8
// with byte-order mark (so spreadsheets detect the umlauts). Empty cells are
// written as "", and cells holding ";", quotes or line breaks are quoted.
QByteArray ErzeugeCsv(const tExportTabelle& Tabelle);
