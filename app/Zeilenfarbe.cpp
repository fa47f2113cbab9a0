/*
 * Chooses a cell's background; plain odd rows take the alternate colour even in the dark design,
 * which otherwise gives black.
 */
#include "app/Zeilenfarbe.h"

QColor ZellenHintergrund(int Zeile, const QColor& Farbe, bool Fest, bool Ausgewaehlt, bool Fokus,
                         const tZeilenwechsel& Zeilenwechsel)
{
    if (Zeilenwechsel.Modus && Zeile % 2 == 1 && !Fest && !Ausgewaehlt && !Fokus)
        return Zeilenwechsel.Farbe;
    return Zeilenwechsel.DunklesDesign ? QColor(Qt::black) : Farbe;
}
