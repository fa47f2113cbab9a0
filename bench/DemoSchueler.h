#pragma once

#include "engine/PrognoseBerechnung.h"

#include <QString>

#include <vector>

// The students of the demo school's grade files (grade levels 08, 09 and 10),
// each in a calculator of its own, filled the way the class table fills one:
// rows with the Org and Init snapshots equal to the grades as loaded, and the
// analysis options of the class window (markup documentation, re-examination
// trials, computed learning-area grades).
std::vector<tPrognoseBerechnung> LadeDemoSchueler(int PruefOrdID);
