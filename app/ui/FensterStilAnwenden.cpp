/*
 * Gives a window and its result lists their fonts, then has the window's pictures applied.
 */
#include "app/ui/FensterStilAnwenden.h"

#include "app/ui/FensterBilder.h"

#include <QWidget>

void WendeFensterStilAn(QWidget* Fenster, const tFensterStilEinstellungen& Einstellungen,
                        const QList<QWidget*>& Ergebnislisten)
{
    if (!Fenster)
        return;
    Fenster->setFont(BildschirmSchrift(Einstellungen)); // children inherit it
    const QFont ergebnis = ErgebnisSchrift(Einstellungen);
    // A font set on the list itself wins over the inherited one.
    for (QWidget* liste : Ergebnislisten) {
        if (liste)
            liste->setFont(ergebnis);
    }
    WendeFensterBilderAn(Fenster);
}
