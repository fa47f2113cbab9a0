#pragma once

#include "app/files/TextTabelle.h"

#include <QList>
#include <QString>
#include <QStringList>

class tKlassenTabelle;

// The outcome of matching a read table into the class table.
struct tLeistungsdatenZuordnung
{
    int Zugeordnet = 0;          // class-table columns that found their data
    int Spalten = 0;             // class-table columns that take data at all
    QStringList NichtZugeordnet; // keys that found none, each once, in column order
    // Columns of the file that belong to no field, each as the note names it:
    // a column that holds grades or levels says so, it is the one a user
    // misses most.
    QStringList Fremd;
    int Datensaetze = 0; // records placed
};

// Which class-table column each column of Staging (row 0 its headers) fills:
// -1 for none. A header names its field (trimmed, ignoring case, "//" parts
// cut) or, as the grid and the program's exports show it, its caption: a bare
// subject code fills the subject's grade column ("D" fills "D-Note"), and a
// "Niv." column is the level of the subject whose grade column follows it (or,
// when none with a level follows, precedes it). A field named exactly wins
// over a caption; of two columns for the same field the first wins. The
// change marker and unnamed columns take nothing.
QList<int> ZielSpaltenDerDatei(const tKlassenTabelle& Ziel, const tTextTabelle& Staging,
                               tLeistungsdatenZuordnung* Ergebnis = nullptr);

// Places the records of Staging into the rows 1 .. k of Ziel, which is set
// up already, column by column as ZielSpaltenDerDatei matches them; cells
// are copied unchanged. Marks and change markers are the caller's.
tLeistungsdatenZuordnung OrdneLeistungsdatenZu(tKlassenTabelle& Ziel, const tTextTabelle& Staging);

// The import note's lines about the columns: "m von n Spalten konnten
// zugeordnet werden.", the fields without data, and the file's columns that
// found no field, lines joined by CR.
QString ZuordnungsHinweis(const tLeistungsdatenZuordnung& Zuordnung);
