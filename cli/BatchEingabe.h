#pragma once

#include "cli/BatchOptionen.h"

#include <QString>

class tKlassenTabelle;

// The password for encrypted grade files: the first line of the password file,
// else the environment variable QZ4_PASSWORT. False (with a message) when the
// password file cannot be read.
bool BatchPasswort(const tBatchOptionen& Optionen, QString& Passwort);

// Loads the input file into an empty class table in file mode, matching its
// columns by header as the import does. False (with a message) when the file
// cannot be read or none of its columns belongs to the class table.
bool LadeBatchEingabe(const tBatchOptionen& Optionen, const QString& Passwort, tKlassenTabelle& Tabelle);
