#pragma once

#include <QDateTime>
#include <QString>

struct tQZ4Dat;

// The heading of the class table's exports (PDF, Word, RTF, HTML): the class
// overview print's heading with the regulation version the grid shows, so a
// printed-out export says which class, period and version it is.
QString KlassenExportTitel(const tQZ4Dat& Dat, int PruefOrdID, const QDateTime& Jetzt);
