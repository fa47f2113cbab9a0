/*
 * Brings a dotted version into a uniform four-part form, refusing text with more than four parts
 * or with a part that is not an unsigned number.
 */
#include "app/start/ProgrammVersion.h"

#include <QCoreApplication>
#include <QStringList>

QString ProgrammVersion(const QString& Version)
{
    const QStringList teile = Version.trimmed().split(QLatin1Char('.'));
    if (Version.trimmed().isEmpty() || teile.size() > 4)
        return QStringLiteral("?");
    QStringList zahlen;
    for (const QString& teil : teile) {
        bool ok = false;
        const uint zahl = teil.toUInt(&ok);
        if (!ok)
            return QStringLiteral("?");
        zahlen.append(QString::number(zahl));
    }
    while (zahlen.size() < 4)
        zahlen.append(QStringLiteral("0"));
    return zahlen.join(QLatin1Char('.'));
}

QString ProgrammVersion()
{
    return ProgrammVersion(QCoreApplication::applicationVersion());
}
