#pragma once

#include <QByteArray>

class tExportTabelle;

// The visible cells as an RTF table on A4 (landscape for wide tables), with
// cell shading, text colours and bold cells; the header rows repeat on every
// page. Characters outside ASCII are written as Unicode escapes.
QByteArray ErzeugeRtf(const tExportTabelle& Tabelle);
