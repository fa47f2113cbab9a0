#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

// A zip package of our own making (a workbook, say), part by part in order:
// for the forms a producer may choose and the faults a file may carry.
inline bool SchreibeZip(const QString& Pfad, const QList<QPair<QString, QByteArray>>& Teile)
{
    QuaZip zip(Pfad);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& [name, inhalt] : Teile) {
        QuaZipFile datei(&zip);
        if (!datei.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || datei.write(inhalt) != inhalt.size())
            return false;
        datei.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}
