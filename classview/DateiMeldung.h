#pragma once

#include "app/files/DateiErgebnis.h"

#include <QString>

// True when the file operation succeeded; otherwise its message is shown as
// an error, titled Titel where the operation leaves the title to the command.
bool ErfolgOderMeldung(const tDateiErgebnis& Ergebnis, const QString& Titel);
