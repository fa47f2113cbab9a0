/*
 * Picks the half-year by case; with two periods the number passes through unchecked, so 5 comes
 * back as 5.
 */
#include "app/settings/Halbjahr.h"

int HalbjahrAusAbschnitt(int AnzahlAbschnitte, int Abschnitt)
{
    if (AnzahlAbschnitte == 2)
        return Abschnitt;
    if (AnzahlAbschnitte == 4) {
        if (Abschnitt == 1 || Abschnitt == 2)
            return 1;
        if (Abschnitt == 3 || Abschnitt == 4)
            return 2;
    }
    return -1;
}
