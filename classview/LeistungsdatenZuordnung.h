#pragma once

#include "app/files/TextTabelle.h"

#include <QStringList>

class tKlassenTabelle;

// The outcome of matching a read table into the class table.
struct tLeistungsdatenZuordnung
{
    int Zugeordnet = 0;          // class-table columns that found their data
    QStringList NichtZugeordnet; // keys that found none, each once, in column order
    int Datensaetze = 0;         // records placed
};

// Places the records of Staging (row 0 its headers) into the rows 1 .. k of
// Ziel, which is set up already: every row gets an unmarked check box and the
// change marker "X", and every column of Ziel takes the staging column of the
// same header (trimmed, ignoring case, "//" parts cut). A grade column whose
// header finds nothing tries the subject code alone, so a source column "D"
// fills "D-Note". The change marker and unnamed columns take nothing.
tLeistungsdatenZuordnung OrdneLeistungsdatenZu(tKlassenTabelle& Ziel, const tTextTabelle& Staging);
