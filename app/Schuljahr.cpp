/*
 * Turns dates into school years, counting January to July to the year before: 2025-07-31 gives
 * 2024, 2025-08-01 gives 2025.
 */
#include "app/Schuljahr.h"

#include "engine/Uhr.h"

int SchuljahrZumDatum(const QDate& Datum)
{
    return Datum.month() <= 7 ? Datum.year() - 1 : Datum.year();
}

int AktuellesSchuljahr()
{
    return SchuljahrZumDatum(tUhr::Heute());
}

QString SchuljahrText(int Schuljahr)
{
    return QStringLiteral("%1/%2").arg(Schuljahr).arg(Schuljahr - 1999);
}
