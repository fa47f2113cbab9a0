/*
 * Resolves a path one component at a time, preferring the exact name and otherwise scanning the
 * folder reached so far for an entry that differs only in letter case.
 */
#include "hostdb/Pfadsuche.h"

#include <QDir>
#include <QFileInfo>

QString LoeseGrossKleinAuf(const QString& Pfad)
{
    if (Pfad.isEmpty() || QFileInfo::exists(Pfad))
        return Pfad;
    const QString sauber = QDir::fromNativeSeparators(Pfad);
    QStringList teile = sauber.split(u'/');
    QString gefunden = sauber.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const QString& teil = teile.at(i);
        if (teil.isEmpty())
            continue;
        const QString direkt = gefunden.isEmpty() ? teil : QDir(gefunden).filePath(teil);
        // An exact hit skips the scan, so where "DB" and "db" both exist, "db" stays "db".
        if (QFileInfo::exists(direkt)) {
            gefunden = direkt;
            continue;
        }
        const QDir ordner(gefunden.isEmpty() ? QStringLiteral(".") : gefunden);
        QString treffer;
        for (const QString& eintrag : ordner.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (eintrag.compare(teil, Qt::CaseInsensitive) == 0) {
                treffer = eintrag;
                break;
            }
        }
        // One component without a match gives up the whole path: the caller gets its original text
        // back, not a half-resolved one.
        if (treffer.isEmpty())
            return Pfad;
        gefunden = gefunden.isEmpty() ? treffer : QDir(gefunden).filePath(treffer);
    }
    return gefunden;
}
