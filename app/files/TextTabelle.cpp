/*
 * Lookups on a table of cell texts that tolerate rows of different lengths.
 */
#include "app/files/TextTabelle.h"

int tTextTabelle::AnzahlSpalten() const
{
    qsizetype breite = 0;
    for (const QStringList& zeile : Zeilen)
        breite = qMax(breite, zeile.size());
    return int(breite);
}

QString tTextTabelle::Zelle(int Zeile, int Spalte) const
{
    // Any position outside the table reads as an empty text, so callers can loop up to
    // AnzahlSpalten over short rows.
    if (Zeile < 0 || Zeile >= Zeilen.size() || Spalte < 0)
        return {};
    const QStringList& zeile = Zeilen.at(Zeile);
    return Spalte < zeile.size() ? zeile.at(Spalte) : QString();
}

int tTextTabelle::SpalteZuKopf(const QString& Schluessel) const
{
    const QString gesucht = Schluessel.trimmed();
    const QStringList kopf = Kopf();
    for (qsizetype i = 0; i < kopf.size(); ++i) {
        if (kopf.at(i).trimmed().compare(gesucht, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}
