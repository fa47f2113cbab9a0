#pragma once

#include "app/files/DateiErgebnis.h"
#include "engine/Austauschbar.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
class QSaveFile;

// Every file the program writes is written this way: the writer fills a
// temporary file beside the target, and only when every byte went through
// does that file replace the target. Any failure, mid-write or when the file
// is to replace the target, keeps the former file byte for byte. A failed
// result carries the device's error text as Grund and no message: callers
// name the failure in their own words.

// The writer returns false as soon as a write to the device fails.
using tDateiSchreiber = std::function<bool(QIODevice& Geraet)>;

tDateiErgebnis SchreibeAtomar(const QString& Pfad, const tDateiSchreiber& Schreiber);
tDateiErgebnis SchreibeAtomar(const QString& Pfad, const QByteArray& Daten);

// For a writer that writes a large file piece by piece while it still works
// on the rest: the pieces written so far start on their way to the disk at
// once, so that replacing the target waits only for the last of them (the
// replacing syncs the whole file as before). Does nothing on a device that is
// no file.
void SchreibeSchonZurPlatte(QIODevice& Geraet);

// A disk that fills up or a share that goes away cannot be had on demand, so
// tests step in between the writer and the temporary file here. By default
// the writer writes straight into the temporary file.
class tSpeicherEingriff
{
public:
    virtual ~tSpeicherEingriff() = default;
    // The device the writer writes to in place of the temporary file.
    virtual QIODevice& Geraet(QSaveFile& Datei) = 0;
    // Lets the temporary file replace the target; true when it did.
    virtual bool Uebernehmen(QSaveFile& Datei) = 0;
};

tAustauschbar<tSpeicherEingriff>& SpeicherEingriff();
