/*
 * Formats the build time and joins it to the version in the line of the splash window.
 */
#include "ancillary/ProgrammErstellung.h"

QString ErstellungsZeitText(const QDateTime& Zeit)
{
    return Zeit.toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString SplashText(const QString& Version, const QDateTime& Zeit)
{
    return QStringLiteral("Programmversion: ") + Version + QStringLiteral(" - Erstellt am ") +
           ErstellungsZeitText(Zeit);
}
