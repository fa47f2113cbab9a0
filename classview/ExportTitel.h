#pragma once

#include <QDateTime>
#include <QString>

class tPrognoseBerechnung;
struct tQZ4Dat;

// The headings of the grid exports that have room for one (PDF, Word, RTF,
// HTML), so that a printed-out export says what it shows.

// The class table: the class overview print's heading with the regulation
// version the grid shows.
QString KlassenExportTitel(const tQZ4Dat& Dat, int PruefOrdID, const QDateTime& Jetzt);

// One student's analysis: "Einzelanalyse: " + surname, first name, then the
// class and the learning period where the calculator knows them, the
// version and the time.
QString EinzelAnalyseExportTitel(const tPrognoseBerechnung& PB, int PruefOrdID, const QDateTime& Jetzt);
