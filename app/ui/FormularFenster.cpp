/*
 * Carries the geometry and, where a window has them, ribbon and zoom state between window and
 * record. Both directions use matching measures, the position with the frame and the size without
 * it, so the saved numbers can be applied as they are.
 */
#include "app/ui/FormularFenster.h"

#include <QWidget>

void FormularAnwenden(QWidget* Fenster, const tFormular& F)
{
    if (!Fenster)
        return;
    Fenster->move(F.L, F.T);
    Fenster->resize(F.W, F.H);
    // A cast sideways from QWidget to an unrelated interface; it gives null for windows that do
    // not implement it.
    if (auto* b = dynamic_cast<tFormularBedienelemente*>(Fenster)) {
        b->SetzeMenueSeite(F.MenueSeite);
        b->SetzeMenueAnzeige(F.MenueAnzeige);
        b->SetzeZoomFaktor(F.ZoomFaktor);
    }
}

void FormularMerken(const QWidget* Fenster, tFormular& F)
{
    if (!Fenster)
        return;
    F.L = Fenster->x();
    F.T = Fenster->y();
    F.W = Fenster->width();
    F.H = Fenster->height();
    if (const auto* b = dynamic_cast<const tFormularBedienelemente*>(Fenster)) {
        F.MenueAnzeige = b->MenueAnzeige();
        F.MenueSeite = b->MenueSeite();
        F.ZoomFaktor = b->ZoomFaktor();
    }
}
