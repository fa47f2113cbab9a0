#pragma once

#include <QDateTime>
#include <QString>

// Date and time as the schools' German desktops write them, e.g.
// "05.03.2024 07:04:09": short date with a four-digit year and the long time
// without a zone name. Fixed rather than taken from the process locale, so a
// log or documentation reads the same whatever locale the program runs in.
inline QString DatumZeitText(const QDateTime& Zeitpunkt)
{
    return Zeitpunkt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}
