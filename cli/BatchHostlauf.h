#pragma once

#include "cli/BatchOptionen.h"
#include "cli/BatchWorker.h"

#include <QByteArray>

// What the write-back of a batch run did, summed over its classes.
struct tHostBatchBilanz
{
    int Klassen = 0;
    int Schueler = 0;
    int Geschrieben = 0;
    int Unveraendert = 0;
    int Fehlgeschlagen = 0;
    int NichtVersucht = 0; // not reached: the database ended the write-back
};

// The batch run on the host database: logs the user in, reads the classes
// of the learning period he may see, computes them on all cores (each worker
// its own calculator; the output in class order as one core gives it) and,
// with --zurueckschreiben, writes the forecasts back as the save command does.
// With Weiter, the json and text output are handed on as they are made and
// Ausgabe holds the rest. Returns a BatchStatus.
int FuehreHostBatchlaufAus(const tBatchOptionen& Optionen, QByteArray& Ausgabe, tHostBatchBilanz* Bilanz = nullptr,
                           const tAusgabeWeiter& Weiter = {});
