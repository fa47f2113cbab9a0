#pragma once

#include <QByteArray>
#include <QString>

// Text files from other programs: the byte-order mark decides the encoding
// (UTF-8, UTF-16 LE/BE). Without one, text that is valid UTF-8 is read as
// UTF-8, anything else in the Windows code page 1252 that files made on
// school computers use (the local code page would garble their umlauts here).
enum class tTextKodierung { Utf8MitBom, Utf16LE, Utf16BE, Utf7MitBom, Utf8, Windows1252 };

tTextKodierung ErkenneKodierung(const QByteArray& Daten);

// The text without its byte-order mark. UTF-7 is only recognised by its mark;
// its text is taken as ASCII, which it is where no character needs escaping.
QString DekodiereText(const QByteArray& Daten);
