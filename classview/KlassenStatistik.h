#pragma once

#include <QString>
#include <QStringList>

#include <array>

class tKlassenTabelle;

// One line of the class statistics.
struct taProgKlassenStat
{
    QString Bez1; // long label
    QString Bez2; // short label
    int Sum = 0;

    bool operator==(const taProgKlassenStat&) const = default;
};

// The forecasts of a class counted: the total, the undetermined ones, then
// OA, ESA, EESA, MSA and MSAQ in that order.
using tProgKlassenStat = std::array<taProgKlassenStat, 7>;

// The line a forecast text counts on: OA to MSAQ have their own (2 to 6),
// everything else, the empty text too, is undetermined (1).
int PrognoseStatistikZeile(const QString& P);

// Counts the forecasts of the version in force over all data rows and lists
// the students as "Name — Vorname — Prognose — Nachprüfungsfächer", sorted.
void KlassenStatistikErmitteln(const tKlassenTabelle& Tabelle, QStringList& Liste, tProgKlassenStat& Stat);
