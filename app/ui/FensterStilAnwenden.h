#pragma once

#include "app/ui/FensterStil.h"

#include <QList>

class QWidget;

// Gives a window the screen font of the settings and its result lists and
// texts the result font; its actions and buttons get the pictures of the
// icon set in force.
void WendeFensterStilAn(QWidget* Fenster, const tFensterStilEinstellungen& Einstellungen,
                        const QList<QWidget*>& Ergebnislisten = {});
