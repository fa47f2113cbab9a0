#pragma once

#include <QString>
#include <QStringList>

// The styles the desktop offers, in the order setting "Design" counts them:
// Qt's styles, then the dark style "Carbon" (Fusion with a dark palette).
QStringList DesignListe();

// Applies the style with index Design ("Windows" when there is none);
// returns the name of the style now shown.
QString WendeDesignAn(int Design);
