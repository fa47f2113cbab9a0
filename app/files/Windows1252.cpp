/*
 * Converts between UTF-16 text and single bytes of the code page. One table for 0x80..0x9F serves
 * both directions: decoding indexes it, encoding searches it through the same function, so the two
 * cannot drift apart.
 */
#include "app/files/Windows1252.h"

namespace {

// 0x80..0x9F; 0 marks the undefined bytes.
constexpr char16_t kObererBereich[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Byte 0x80 gives U+20AC from the table; 0x81 has a 0 there and gives U+0081.
char16_t zeichenFuerByte(unsigned char Byte)
{
    if (Byte < 0x80 || Byte > 0x9F)
        return Byte;
    const char16_t zeichen = kObererBereich[Byte - 0x80];
    return zeichen ? zeichen : char16_t(Byte);
}

} // namespace

QByteArray KodiereWindows1252(const QString& Text)
{
    QByteArray ergebnis;
    ergebnis.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) {
            ++i; // one character, one replacement
            ergebnis += '?';
            continue;
        }
        // U+0080..U+009F are left out because most of those bytes mean other characters: U+0080
        // ends as "?", U+0081 is found below as 0x81.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            ergebnis += char(c);
            continue;
        }
        char byte = '?';
        for (int b = 0x80; b <= 0x9F; ++b) {
            if (zeichenFuerByte(static_cast<unsigned char>(b)) == c) {
                byte = char(b);
                break;
            }
        }
        ergebnis += byte;
    }
    return ergebnis;
}

QString DekodiereWindows1252(const QByteArray& Bytes)
{
    QString ergebnis;
    ergebnis.reserve(Bytes.size());
    for (const char b : Bytes)
        ergebnis += QChar(zeichenFuerByte(static_cast<unsigned char>(b)));
    return ergebnis;
}
