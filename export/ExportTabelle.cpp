/*
 * Collects the indices of visible rows and columns in ascending order; they remain indices into
 * the full table, with hidden ones left out.
 */
#include "export/ExportTabelle.h"

QList<int> tExportTabelle::SichtbareZeilen() const
{
    QList<int> zeilen;
    for (int z = 0; z < Zeilenzahl(); ++z) {
        if (ZeileSichtbar(z))
            zeilen.append(z);
    }
    return zeilen;
}

QList<int> tExportTabelle::SichtbareSpalten() const
{
    QList<int> spalten;
    for (int s = 0; s < Spaltenzahl(); ++s) {
        if (SpalteSichtbar(s))
            spalten.append(s);
    }
    return spalten;
}
