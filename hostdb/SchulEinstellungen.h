#pragma once

#include "hostdb/records/Varnikdaten.h"

#include <QString>

// The host's settings text of the school record ("Einstellungen", INI style,
// CR LF lines (LF alone is read too), sections [Einstellungen], [MaxZeichen] and [Farben]) into the
// fields it governs. Keys are compared exactly; lines before the first
// section header and unknown keys are ignored.
void LiesSchulEinstellungen(const QString& Text, tVarnikdaten& Daten);
