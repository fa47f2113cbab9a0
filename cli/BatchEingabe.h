#pragma once

#include "cli/BatchOptionen.h"

#include "app/files/TextTabelle.h"

#include <QList>
#include <QString>

class tKlassenTabelle;

// The records of the input file and the class-table column each of its
// columns goes to (-1: none), matched by header as the import does.
struct tBatchEingabe
{
    tTextTabelle Datei;
    QList<int> Ziel;

    int Datensaetze() const { return Datei.AnzahlDatensaetze(); }
};

// The password for encrypted grade files: the first line of the password file,
// else the environment variable QZ4_PASSWORT. False (with a message) when the
// password file cannot be read.
bool BatchPasswort(const tBatchOptionen& Optionen, QString& Passwort);

// Reads the input file and matches its columns against the class table as
// FuelleBatchTabelle sets it up (Vorlage is set up so). False (with a message)
// when the file cannot be read or none of its columns belongs to the class table.
bool LiesBatchEingabe(const tBatchOptionen& Optionen, const QString& Passwort, tKlassenTabelle& Vorlage,
                      tBatchEingabe& Eingabe);

// Sets the class table up in file mode and fills it with the records Von..Bis-1
// of the input (counted from 1), in their order: a whole file or one block of it.
void FuelleBatchTabelle(const tBatchEingabe& Eingabe, int Von, int Bis, tKlassenTabelle& Tabelle);
