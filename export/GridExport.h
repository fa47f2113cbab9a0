#pragma once

#include "export/ExportFormat.h"

#include <QString>

class tExportTabelle;

// Settings the grid export reads; the institution's name becomes author and
// creator of the documents that carry such properties.
inline const QString kStandardInstitution = QString();
struct tExportEinstellungen
{
    QString Institution = kStandardInstitution;
};

// Exports the visible cells of a table. A Format other than blank becomes the
// remembered format, a given file name the remembered file. Without a file
// name the format chooser asks for both, unless the caller asked for the
// clipboard ("Z", "X"). A file name without extension gets the format's.
// A file in use is reported and left alone; a missing folder or an invalid
// name writes nothing and says so; every format asks before replacing a
// file. Files are replaced atomically. True when something was written or copied.
bool ExportiereGrid(tExportTabelle& Grid, QChar Format, const QString& Dateiname,
                    const tExportEinstellungen& Einstellungen = {});
