#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A table of cell texts as files carry it: row 0 holds the column headers,
// every further row one record. Rows may be ragged; a missing cell reads as
// empty. Grade files, CSV and spreadsheet imports all land here before their
// columns are matched into the class table.
struct tTextTabelle
{
    QList<QStringList> Zeilen;

    bool IstLeer() const { return Zeilen.isEmpty(); }
    QStringList Kopf() const { return Zeilen.isEmpty() ? QStringList() : Zeilen.first(); }
    int AnzahlDatensaetze() const { return Zeilen.isEmpty() ? 0 : int(Zeilen.size()) - 1; }
    // Widest row: the number of columns the table spans.
    int AnzahlSpalten() const;
    QString Zelle(int Zeile, int Spalte) const;

    // First column whose header equals Schluessel, both trimmed, ignoring
    // case; -1 when there is none.
    int SpalteZuKopf(const QString& Schluessel) const;

    bool operator==(const tTextTabelle&) const = default;
};
