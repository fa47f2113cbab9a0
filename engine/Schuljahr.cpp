#include "engine/Schuljahr.h"

#include "engine/Uhr.h"

QString SchuljahrText(int Jahr)
{
    // The last digits of the following year, without leading zero (2005/6,
    // 2023/24); taken modulo 100 so that a turn of the century stays readable.
    const int Folgejahr = ((Jahr + 1) % 100 + 100) % 100;
    return QString::number(Jahr) + u'/' + QString::number(Folgejahr);
}

int AktuellesSchuljahr()
{
    const QDate Heute = tUhr::Heute();
    return Heute.month() >= 8 ? Heute.year() : Heute.year() - 1;
}
