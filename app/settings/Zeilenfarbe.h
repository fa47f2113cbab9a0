#pragma once

#include "app/settings/Farbwert.h"

// How the data grids colour their rows (settings ZeilenwechselModus and
// ZeilenwechselFarbe, and whether the dark style is on).
struct tZeilenwechsel
{
    bool Modus = false;
    quint32 Farbe = 0;
    bool DunklesDesign = false;
};

// The background of a cell: with alternating rows on, odd data rows (1, 3,
// 5 ...) take the alternate colour unless the cell is fixed, selected or
// focused; every other cell keeps its colour, which is black in the dark
// style.
tFarbwert ZellenHintergrund(int Zeile, const tFarbwert& Farbe, bool Fest, bool Ausgewaehlt, bool Fokus,
                            const tZeilenwechsel& Zeilenwechsel);
