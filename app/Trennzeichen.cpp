/*
 * Counts the candidates in the line and keeps the best so far.
 */
#include "app/Trennzeichen.h"

QChar RateTrennzeichen(const QString& Zeile)
{
    QChar bestes = QLatin1Char(';');
    qsizetype meiste = 0;
    for (const QChar kandidat : {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('|'), QLatin1Char('\t')}) {
        const qsizetype anzahl = Zeile.count(kandidat);
        // Strictly greater: in "a;b,c" both count 1 and the semicolon, tested first, stays.
        if (anzahl > meiste) {
            meiste = anzahl;
            bestes = kandidat;
        }
    }
    return bestes;
}
