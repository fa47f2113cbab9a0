#include "ancillary/ProgrammErstellung.h"

QString ErstellungsZeitText(const QDateTime& Zeit)
{
    return Zeit.toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString VersionsZeile(const QString& Programm, const tProgrammErstellung& Erstellung)
{
    return Programm + u' ' + Erstellung.Version + QStringLiteral(" (erstellt am ") +
           ErstellungsZeitText(Erstellung.Zeit) + u')';
}

QString SplashText(const QString& Version, const QDateTime& Zeit)
{
    return QStringLiteral("Programmversion: ") + Version + QStringLiteral(" - Erstellt am ") +
           ErstellungsZeitText(Zeit);
}
