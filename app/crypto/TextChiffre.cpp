/*
 * Enciphers short strings to Base64 and back. Both directions empty their output first and then
 * turn the hex key into 16 bytes, so false leaves an empty string behind. The IV travels in front
 * of the ciphertext, and decoding splits the bytes after the 16th.
 */
#include "app/crypto/TextChiffre.h"

#include "app/crypto/AesCbc.h"

#include <QByteArray>
#include <QStringDecoder>

#include <openssl/rand.h>

namespace {

constexpr int kBlock = AesCbc::BlockLaenge;

bool schluesselBytes(const QString& Schluessel, QByteArray& Bytes)
{
    const QString s = Schluessel.trimmed();
    if (s.size() != 2 * kBlock)
        return false;
    // fromHex() skips characters that are not hex digits without reporting them, so they are
    // looked for beforehand.
    for (const QChar c : s) {
        if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f'))
            return false;
    }
    Bytes = QByteArray::fromHex(s.toLatin1());
    return Bytes.size() == kBlock;
}

} // namespace

bool VerschluesseleText(const QString& Klartext, const QString& Schluessel, QString& Chiffrat)
{
    // Cleared before the input is read, so input and output must not be the same string.
    Chiffrat.clear();
    QByteArray schluessel;
    if (!schluesselBytes(Schluessel, schluessel))
        return false;
    QByteArray iv(kBlock, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), kBlock) != 1)
        return false;
    const std::optional<QByteArray> daten = AesCbc::Verschluessele(schluessel, iv, Klartext.toUtf8());
    if (!daten)
        return false;
    // 5 bytes of text give 16 of IV and 16 of ciphertext, which make 44 characters.
    Chiffrat = QString::fromLatin1((iv + *daten).toBase64());
    return true;
}

bool EntschluesseleText(const QString& Chiffrat, const QString& Schluessel, QString& Klartext)
{
    Klartext.clear();
    QByteArray schluessel;
    if (!schluesselBytes(Schluessel, schluessel))
        return false;
    const auto base64 =
        QByteArray::fromBase64Encoding(Chiffrat.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& roh = base64.decoded;
    // Two blocks are the least possible: the IV and the one block that even an empty text
    // produces.
    if (!base64 || roh.size() < 2 * kBlock || roh.size() % kBlock != 0)
        return false;
    const std::optional<QByteArray> daten = AesCbc::Entschluessele(schluessel, roh.left(kBlock), roh.mid(kBlock));
    if (!daten)
        return false;
    // A wrong key passes the padding check now and then; its output is no text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(*daten);
    if (utf8.hasError())
        return false;
    Klartext = text;
    return true;
}
