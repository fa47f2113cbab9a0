#pragma once

#include <QColor>
#include <QString>

// One bar of an overview's chart, each in a colour of its own.
struct tDiagrammBalken
{
    QString Bezeichnung;
    int Wert = 0;
    QColor Farbe;
};
