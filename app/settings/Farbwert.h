#pragma once

#include <QtGlobal>

#include <optional>

// A colour as the settings store it: the 32-bit value of the desktop platform
// the settings come from, red in the low byte, then green, then blue. A high
// byte of 0xFF names a system colour, which only a view can resolve (through
// its palette). Logic hands these values on unresolved; empty means the
// view's own colour.
using tFarbwert = std::optional<quint32>;

constexpr quint32 FarbwertAusRGB(quint8 Rot, quint8 Gruen, quint8 Blau)
{
    return quint32(Rot) | (quint32(Gruen) << 8) | (quint32(Blau) << 16);
}

constexpr quint32 kFarbwertSchwarz = FarbwertAusRGB(0, 0, 0);
constexpr quint32 kFarbwertWeiss = FarbwertAusRGB(255, 255, 255);
