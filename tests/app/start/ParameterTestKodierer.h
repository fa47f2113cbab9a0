/*
 * Produces encrypted start parameters that the decoder accepts, so tests can feed in text of their
 * own. The key comes from pass phrase and salt; the register f then links the blocks, the
 * remaining bytes and the check value.
 */
#pragma once

#include "app/crypto/KdfX.h"
#include "app/crypto/RijndaelCbcx.h"

#include <QString>

// Encodes a text the way the host does (only the tests need this direction):
// salt | CBCx cipher text | check value, in Base64.
inline QString KodiereParameterFuerTest(const QString& Klartext, const QString& Passphrase,
                                        const QByteArray& Salt = QByteArray(16, '\x5A'))
{
    QByteArray pass;
    for (const QChar c : Passphrase)
        pass.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    QByteArray klar;
    for (const QChar c : Klartext)
        klar.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));

    tRijndaelCbcx cbcx(KdfXWhirlpool0(pass, Salt, 32));
    QByteArray f = cbcx.Anfangsregister();
    QByteArray chiffrat;
    qsizetype pos = 0;
    // Whole blocks are chained as in CBC. A text of 17 characters has 34 bytes: two blocks here
    // and two bytes for the loop below.
    for (; pos + 16 <= klar.size(); pos += 16) {
        QByteArray block = klar.mid(pos, 16);
        for (int k = 0; k < 16; ++k)
            block[k] = static_cast<char>(block[k] ^ f[k]);
        f = cbcx.VerschluesseleBlock(block);
        chiffrat += f;
    }
    // The tail is encrypted byte by byte, with each cipher byte shifted into the register, so no
    // padding is needed and the cipher text is as long as the plain text.
    for (; pos < klar.size(); ++pos) {
        const char c = static_cast<char>(klar[pos] ^ cbcx.VerschluesseleBlock(f)[0]);
        chiffrat += c;
        f = f.mid(1) + c;
    }
    const QByteArray mac = cbcx.VerschluesseleBlock(f);
    return QString::fromLatin1((Salt + chiffrat + mac).toBase64());
}
