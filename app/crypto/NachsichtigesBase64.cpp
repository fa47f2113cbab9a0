/*
 * Decodes Base64 by collecting six bits per known character and releasing a byte once eight are
 * there.
 */
#include "app/crypto/NachsichtigesBase64.h"

namespace {

int sechsBit(char Zeichen)
{
    if (Zeichen >= 'A' && Zeichen <= 'Z')
        return Zeichen - 'A';
    if (Zeichen >= 'a' && Zeichen <= 'z')
        return Zeichen - 'a' + 26;
    if (Zeichen >= '0' && Zeichen <= '9')
        return Zeichen - '0' + 52;
    if (Zeichen == '+')
        return 62;
    if (Zeichen == '/')
        return 63;
    return -1;
}

} // namespace

QByteArray NachsichtigesBase64Dekodieren(const QByteArray& Text)
{
    QByteArray ergebnis;
    ergebnis.reserve(Text.size() * 3 / 4);
    quint32 sammler = 0;
    int bits = 0;
    for (const char zeichen : Text) {
        if (zeichen == '=')
            break;
        const int wert = sechsBit(zeichen);
        if (wert < 0)
            continue;
        sammler = (sammler << 6) | static_cast<quint32>(wert);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // With "QUI=", Q (16) and U (20) make the 12 bits 0x414; shifted right by 4 they give
            // 0x41, and 4 bits wait for the next character.
            ergebnis.append(static_cast<char>((sammler >> bits) & 0xFF));
        }
    }
    return ergebnis;
}
