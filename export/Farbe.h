#pragma once

#include <QColor>
#include <QString>

// Colours are stored as the 32-bit value of the desktop platform the settings
// come from: red in the low byte, then green, then blue. A high byte of 0xFF
// marks a system colour, whose low byte is the index of a system element
// (window, button face, highlight ...); it is resolved through the palette.
QColor FarbeAusFarbwert(quint32 Farbwert);
quint32 FarbwertAusFarbe(const QColor& Farbe);

// "#" followed by two lower-case hex digits each for red, green and blue.
QString FarbeAlsHTML(const QColor& Farbe);
QString FarbeAlsHTML(quint32 Farbwert);
