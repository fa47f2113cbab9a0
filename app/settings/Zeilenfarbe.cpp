/*
 * Chooses a grid cell's background colour.
 */
#include "app/settings/Zeilenfarbe.h"

tFarbwert ZellenHintergrund(int Zeile, const tFarbwert& Farbe, bool Fest, bool Ausgewaehlt, bool Fokus,
                            const tZeilenwechsel& Zeilenwechsel)
{
    // Tested before the dark style, so row 3 takes the alternate colour there too.
    if (Zeilenwechsel.Modus && Zeile % 2 == 1 && !Fest && !Ausgewaehlt && !Fokus)
        return Zeilenwechsel.Farbe;
    return Zeilenwechsel.DunklesDesign ? tFarbwert(kFarbwertSchwarz) : Farbe;
}
