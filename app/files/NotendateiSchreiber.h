#pragma once

#include "app/files/TextTabelle.h"

#include <QByteArray>
#include <QString>

// Writing the class table as a grade file (".qz4l"): UTF-8 with byte-order
// mark, fields separated by ";", every line (the last one too) ended by CR LF.
// The encrypted ".qz4c" holds exactly these bytes as its plaintext.

// One field as the file holds it. Line breaks of any form (CR LF, CR, LF)
// count as CR LF, so that no cell can break its record apart.
QString NotendateiFeld(const QString& Text);

// A column header as the file holds it: the raw header cut before "//".
QString NotendateiKopf(const QString& RohKopf);

// The staging table of a save: row 0 from the raw headers cut before "//",
// the other rows the cell texts, all rows as wide as the widest, and the
// columns in front of the first "ID" column (the mark column) dropped.
tTextTabelle NotendateiAuszug(const tTextTabelle& Raster);

// The complete file content of Raster (row 0 the raw headers).
QByteArray NotendateiInhalt(const tTextTabelle& Raster);
