/*
 * Encrypts and decrypts whole byte arrays through OpenSSL's EVP interface. Both public functions
 * end in Chiffre, where a flag sets the direction and the key length picks the cipher. The first
 * step that fails ends the call with nullopt, so partial output does not get out.
 */
#include "app/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <memory>

namespace AesCbc {

namespace {

// Lets the unique_ptr free the context on the early returns too.
struct tKontextLoescher
{
    void operator()(EVP_CIPHER_CTX* Kontext) const { EVP_CIPHER_CTX_free(Kontext); }
};
using tKontext = std::unique_ptr<EVP_CIPHER_CTX, tKontextLoescher>;

const EVP_CIPHER* Verfahren(qsizetype SchluesselLaenge)
{
    switch (SchluesselLaenge) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

std::optional<QByteArray> Chiffre(bool Verschluesseln, const QByteArray& Schluessel, const QByteArray& IV,
                                  const QByteArray& Ein)
{
    const EVP_CIPHER* verfahren = Verfahren(Schluessel.size());
    // The IV's length is checked here because OpenSSL gets a bare pointer and reads 16 bytes from
    // it.
    if (!verfahren || IV.size() != BlockLaenge)
        return std::nullopt;
    tKontext kontext(EVP_CIPHER_CTX_new());
    if (!kontext)
        return std::nullopt;
    const auto* key = reinterpret_cast<const unsigned char*>(Schluessel.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(IV.constData());
    if (EVP_CipherInit_ex(kontext.get(), verfahren, nullptr, key, iv, Verschluesseln ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. One spare block is
    // therefore enough.
    QByteArray aus(Ein.size() + BlockLaenge, '\0');
    int laenge = 0;
    int rest = 0;
    auto* ziel = reinterpret_cast<unsigned char*>(aus.data());
    if (EVP_CipherUpdate(kontext.get(), ziel, &laenge, reinterpret_cast<const unsigned char*>(Ein.constData()),
                         int(Ein.size())) != 1)
        return std::nullopt;
    // Writes the last padded block behind what the update produced; when decrypting, it checks and
    // removes the padding instead.
    if (EVP_CipherFinal_ex(kontext.get(), ziel + laenge, &rest) != 1)
        return std::nullopt;
    aus.resize(laenge + rest);
    return aus;
}

} // namespace

std::optional<QByteArray> Verschluessele(const QByteArray& Schluessel, const QByteArray& IV, const QByteArray& Klartext)
{
    return Chiffre(true, Schluessel, IV, Klartext);
}

std::optional<QByteArray> Entschluessele(const QByteArray& Schluessel, const QByteArray& IV, const QByteArray& Chiffrat)
{
    // Even an empty plaintext encrypts to one block of padding, so empty ciphertext cannot be
    // genuine.
    if (Chiffrat.isEmpty() || Chiffrat.size() % BlockLaenge != 0)
        return std::nullopt;
    return Chiffre(false, Schluessel, IV, Chiffrat);
}

} // namespace AesCbc
