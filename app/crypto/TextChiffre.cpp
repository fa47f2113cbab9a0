#include "app/crypto/TextChiffre.h"

#include <QByteArray>
#include <QStringDecoder>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr int kBlock = 16;

struct tKontextLoescher
{
    void operator()(EVP_CIPHER_CTX* Kontext) const { EVP_CIPHER_CTX_free(Kontext); }
};
using tKontext = std::unique_ptr<EVP_CIPHER_CTX, tKontextLoescher>;

bool schluesselBytes(const QString& Schluessel, QByteArray& Bytes)
{
    const QString s = Schluessel.trimmed();
    if (s.size() != 2 * kBlock)
        return false;
    for (const QChar c : s) {
        if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f'))
            return false;
    }
    Bytes = QByteArray::fromHex(s.toLatin1());
    return Bytes.size() == kBlock;
}

bool verarbeite(bool Verschluesseln, const QByteArray& Schluessel, const QByteArray& Iv, const QByteArray& Eingabe,
                QByteArray& Ausgabe)
{
    tKontext kontext(EVP_CIPHER_CTX_new());
    if (!kontext)
        return false;
    const auto* key = reinterpret_cast<const unsigned char*>(Schluessel.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(Iv.constData());
    if (EVP_CipherInit_ex(kontext.get(), EVP_aes_128_cbc(), nullptr, key, iv, Verschluesseln ? 1 : 0) != 1)
        return false;
    Ausgabe.resize(Eingabe.size() + kBlock);
    int laenge = 0;
    int rest = 0;
    auto* aus = reinterpret_cast<unsigned char*>(Ausgabe.data());
    if (EVP_CipherUpdate(kontext.get(), aus, &laenge, reinterpret_cast<const unsigned char*>(Eingabe.constData()),
                         int(Eingabe.size())) != 1)
        return false;
    if (EVP_CipherFinal_ex(kontext.get(), aus + laenge, &rest) != 1)
        return false;
    Ausgabe.resize(laenge + rest);
    return true;
}

} // namespace

bool VerschluesseleText(const QString& Klartext, const QString& Schluessel, QString& Chiffrat)
{
    Chiffrat.clear();
    QByteArray schluessel;
    if (!schluesselBytes(Schluessel, schluessel))
        return false;
    QByteArray iv(kBlock, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), kBlock) != 1)
        return false;
    QByteArray daten;
    if (!verarbeite(true, schluessel, iv, Klartext.toUtf8(), daten))
        return false;
    Chiffrat = QString::fromLatin1((iv + daten).toBase64());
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
    if (!base64 || roh.size() < 2 * kBlock || roh.size() % kBlock != 0)
        return false;
    QByteArray daten;
    if (!verarbeite(false, schluessel, roh.left(kBlock), roh.mid(kBlock), daten))
        return false;
    // A wrong key passes the padding check now and then; its output is no text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(daten);
    if (utf8.hasError())
        return false;
    Klartext = text;
    return true;
}
