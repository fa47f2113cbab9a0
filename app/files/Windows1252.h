#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page the program's texts had on the desktop where its stored
// data and its password rules come from. Qt offers only Latin-1, which lacks
// the euro sign and the typographic quotes in 0x80..0x9F.

// Characters outside the code page become "?".
QByteArray KodiereWindows1252(const QString& Text);

// The five bytes the code page leaves undefined decode to the C1 control of
// the same number, so every byte sequence survives a round trip.
QString DekodiereWindows1252(const QByteArray& Bytes);
