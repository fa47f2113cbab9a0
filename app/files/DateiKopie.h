#pragma once

#include "app/files/DateiErgebnis.h"

#include <QString>

// Copies a file unless source and target are the same file name (compared
// without regard to case); with NurWennNeuer only when the target is missing
// or older than the source. The target is replaced atomically and takes the
// source's modification time, so the next comparison sees them equal.
// Succeeds when the target is now up to date; a failure carries only its
// Grund, since the caller decides whether a copy is worth a message.
tDateiErgebnis KopiereDatei(const QString& Quelle, const QString& Ziel, bool NurWennNeuer);

// The same for every file of a folder that matches the mask ("*.rQZ4");
// the number of files copied, -1 when one of them failed.
int KopiereDateien(const QString& QuellOrdner, const QString& ZielOrdner, const QString& Maske, bool NurWennNeuer);
