#pragma once

#include "app/start/StartUmgebung.h"

class QSettings;

// The first steps of the start-up, run in the handler of the main window's
// start message: read the start parameters, derive the folders, create them.
// Works on the run's start parameters (ModulStartParameter()).
// Returns false when the program has stopped (a start-parameter error, or an
// earlier stop); the caller then performs no further start-up step.
bool StarteModul(const tStartUmgebung& Umgebung, const QSettings& Einstellungen);
// The same for this process with the program's settings.
bool StarteModul();
