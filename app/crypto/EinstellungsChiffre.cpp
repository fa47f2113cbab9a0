/*
 * Seals settings into one Base64 line and opens such lines again. Verschluessele draws an IV,
 * encrypts and appends a tag over all that precedes it; Entschluessele takes the same layout apart
 * and checks the tag before it decrypts. Both derive the cipher and MAC keys afresh from the
 * installation key, so labels and layout must not change while existing files are to stay
 * readable.
 */
#include "app/crypto/EinstellungsChiffre.h"

#include "app/crypto/AesCbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace EinstellungsChiffre {

namespace {

constexpr char Version = 1;
constexpr int IVLaenge = 16;
constexpr int BlockLaenge = AesCbc::BlockLaenge;
constexpr int TagLaenge = 32;

// Gives 32 bytes, or an empty array when OpenSSL fails; AesCbc refuses an empty cipher key for its
// length.
QByteArray Hmac(const QByteArray& Schluessel, const QByteArray& Daten)
{
    unsigned char aus[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    if (!HMAC(EVP_sha256(), Schluessel.constData(), int(Schluessel.size()),
              reinterpret_cast<const unsigned char*>(Daten.constData()), size_t(Daten.size()), aus, &laenge))
        return {};
    return QByteArray(reinterpret_cast<const char*>(aus), int(laenge));
}

// Separate keys for cipher and MAC, so the one stored key is never used twice.
QByteArray CipherSchluessel(const QByteArray& Schluessel)
{
    return Hmac(Schluessel, QByteArrayLiteral("QZ4 Einstellungen AES-256-CBC"));
}

QByteArray MacSchluessel(const QByteArray& Schluessel)
{
    return Hmac(Schluessel, QByteArrayLiteral("QZ4 Einstellungen HMAC-SHA256"));
}

} // namespace

QByteArray Verschluessele(const QByteArray& Klartext, const QByteArray& Schluessel)
{
    if (Schluessel.size() != SchluesselLaenge)
        return {};
    QByteArray iv(IVLaenge, '\0');
    // A fresh IV for each call makes the same settings come out as a different line each time.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), IVLaenge) != 1)
        return {};
    const std::optional<QByteArray> geheim = AesCbc::Verschluessele(CipherSchluessel(Schluessel), iv, Klartext);
    if (!geheim)
        return {};
    QByteArray container;
    // 20 bytes of plaintext give 32 of ciphertext, hence a container of 1 + 16 + 32 + 32 = 81
    // bytes and a line of 108 characters.
    container.reserve(1 + IVLaenge + geheim->size() + TagLaenge);
    container.append(Version);
    container.append(iv);
    container.append(*geheim);
    // Computed before the tag is appended, as the reader hashes everything but the last 32 bytes.
    const QByteArray tag = Hmac(MacSchluessel(Schluessel), container);
    if (tag.size() != TagLaenge)
        return {};
    container.append(tag);
    return container.toBase64();
}

bool Entschluessele(const QByteArray& Zeile, const QByteArray& Schluessel, QByteArray& Klartext)
{
    if (Schluessel.size() != SchluesselLaenge)
        return false;
    // Trimming allows for a line break left over from reading the file; other foreign characters
    // are refused.
    const auto dekodiert = QByteArray::fromBase64Encoding(Zeile.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!dekodiert)
        return false;
    const QByteArray& container = dekodiert.decoded;
    // Signed on purpose: an empty container gives -49 and fails the first comparison below, before
    // at(0) is reached.
    const qsizetype geheimLaenge = container.size() - 1 - IVLaenge - TagLaenge;
    if (geheimLaenge < BlockLaenge || geheimLaenge % BlockLaenge != 0 || container.at(0) != Version)
        return false;
    const QByteArray daten = container.left(container.size() - TagLaenge);
    const QByteArray tag = container.right(TagLaenge);
    const QByteArray erwartet = Hmac(MacSchluessel(Schluessel), daten);
    // The size comes first because the comparison reads 32 bytes from both sides. Its running time
    // does not depend on where they differ.
    if (erwartet.size() != TagLaenge || CRYPTO_memcmp(erwartet.constData(), tag.constData(), TagLaenge) != 0)
        return false;
    const std::optional<QByteArray> klartext = AesCbc::Entschluessele(
        CipherSchluessel(Schluessel), container.mid(1, IVLaenge), container.mid(1 + IVLaenge, geheimLaenge));
    if (!klartext)
        return false;
    // Written only on success; after false the caller's value is unchanged.
    Klartext = *klartext;
    return true;
}

} // namespace EinstellungsChiffre
