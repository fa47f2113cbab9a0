#pragma once

#include <QDate>
#include <QString>

// A school year starts in August and is named by its first calendar year.
int SchuljahrZumDatum(const QDate& Datum);
int AktuellesSchuljahr(); // by the program's clock

// "2024/25": the year, "/" and the year minus 1999.
QString SchuljahrText(int Schuljahr);
