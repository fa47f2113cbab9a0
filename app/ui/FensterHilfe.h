#pragma once

#include "app/messages/Hilfe.h"

#include <QString>

#include <functional>

class QWidget;
struct tQZ4Dat;

// The help settings of the run: the help mode of the settings, the help
// folder and program name of the start.
tHilfeEinstellungen HilfeEinstellungen(const tQZ4Dat& Dat);

// F1 in the window shows its help topic, with the help mode in force when
// the key is pressed.
void HilfeMitF1(QWidget& Fenster, const QString& Thema, const tQZ4Dat& Dat);
// The same for a window that is given its help settings, asked at each press.
void HilfeMitF1(QWidget& Fenster, const QString& Thema, std::function<tHilfeEinstellungen()> Einstellungen);
