/*
 * Decodes messages in a chaining mode whose state is a 16-byte register. The constructor keys two
 * OpenSSL contexts and computes the starting register; Entschluessele moves the register along
 * with the ciphertext, and BerechneMac encrypts what it then holds and resets it. Order matters:
 * decode first, then fetch the check value, and do so before the next message, because
 * Entschluessele carries on from wherever the register stands.
 */
#include "app/crypto/RijndaelCbcx.h"

#include <openssl/evp.h>

// The block operations come from OpenSSL: one ECB context per direction, used
// one block at a time without padding.
struct tRijndaelCbcx::tAesKontext
{
    EVP_CIPHER_CTX* Vor = nullptr;
    EVP_CIPHER_CTX* Zurueck = nullptr;

    // EVP_CIPHER_CTX_free accepts null, so this also covers an object whose key length was refused
    // before any context was made.
    ~tAesKontext()
    {
        EVP_CIPHER_CTX_free(Vor);
        EVP_CIPHER_CTX_free(Zurueck);
    }

    bool Init(const QByteArray& Schluessel)
    {
        const EVP_CIPHER* verfahren = nullptr;
        switch (Schluessel.size()) {
        case 16:
            verfahren = EVP_aes_128_ecb();
            break;
        case 24:
            verfahren = EVP_aes_192_ecb();
            break;
        case 32:
            verfahren = EVP_aes_256_ecb();
            break;
        default:
            return false;
        }
        const auto* k = reinterpret_cast<const unsigned char*>(Schluessel.constData());
        Vor = EVP_CIPHER_CTX_new();
        Zurueck = EVP_CIPHER_CTX_new();
        // Padding must be off: the decrypting context would otherwise hold back its first block,
        // and block() would see a length of 0 instead of 16.
        return Vor && Zurueck && EVP_EncryptInit_ex(Vor, verfahren, nullptr, k, nullptr) == 1 &&
               EVP_CIPHER_CTX_set_padding(Vor, 0) == 1 &&
               EVP_DecryptInit_ex(Zurueck, verfahren, nullptr, k, nullptr) == 1 &&
               EVP_CIPHER_CTX_set_padding(Zurueck, 0) == 1;
    }

    // ECB carries nothing over from one block to the next, so the same context can serve any
    // number of calls.
    static bool block(EVP_CIPHER_CTX* Ctx, bool Vorwaerts, const char* Ein, char* Aus)
    {
        int laenge = 0;
        auto* aus = reinterpret_cast<unsigned char*>(Aus);
        const auto* ein = reinterpret_cast<const unsigned char*>(Ein);
        const int ok = Vorwaerts ? EVP_EncryptUpdate(Ctx, aus, &laenge, ein, BlockLaenge)
                                 : EVP_DecryptUpdate(Ctx, aus, &laenge, ein, BlockLaenge);
        return ok == 1 && laenge == BlockLaenge;
    }

    bool Verschluessele(const char* Ein, char* Aus) { return block(Vor, true, Ein, Aus); }
    bool Entschluessele(const char* Ein, char* Aus) { return block(Zurueck, false, Ein, Aus); }
};

tRijndaelCbcx::tRijndaelCbcx(const QByteArray& Schluessel, quint8 Fuellbyte) : m_aes(std::make_unique<tAesKontext>())
{
    // Leaves m_gueltig false and the registers empty; the decoding and encrypting methods then
    // return empty arrays.
    if (!m_aes->Init(Schluessel))
        return;
    const QByteArray fueller(BlockLaenge, static_cast<char>(Fuellbyte));
    m_anfang.resize(BlockLaenge);
    m_gueltig = m_aes->Verschluessele(fueller.constData(), m_anfang.data());
    m_register = m_anfang;
}

tRijndaelCbcx::~tRijndaelCbcx() = default;

QByteArray tRijndaelCbcx::VerschluesseleBlock(const QByteArray& Block)
{
    QByteArray aus(BlockLaenge, '\0');
    // The length test protects the cipher call, which reads 16 bytes from the pointer.
    if (!m_gueltig || Block.size() != BlockLaenge || !m_aes->Verschluessele(Block.constData(), aus.data()))
        return {};
    return aus;
}

QByteArray tRijndaelCbcx::Entschluessele(const QByteArray& Chiffrat)
{
    if (!m_gueltig)
        return {};
    QByteArray klartext(Chiffrat.size(), '\0');
    // 37 bytes give 2 whole blocks; pos leaves the loop at 32, with 5 bytes for the tail.
    const qsizetype ganzeBloecke = Chiffrat.size() / BlockLaenge;
    qsizetype pos = 0;
    for (qsizetype b = 0; b < ganzeBloecke; ++b, pos += BlockLaenge) {
        char* ziel = klartext.data() + pos;
        if (!m_aes->Entschluessele(Chiffrat.constData() + pos, ziel))
            return {};
        for (int k = 0; k < BlockLaenge; ++k)
            ziel[k] = static_cast<char>(ziel[k] ^ m_register[k]);
        // The ciphertext is kept, not the plaintext: the next block, the tail and the check value
        // all build on it.
        m_register = Chiffrat.mid(pos, BlockLaenge);
    }
    // The tail: CFB-8, always with the forward block operation.
    char strom[BlockLaenge];
    for (; pos < Chiffrat.size(); ++pos) {
        if (!m_aes->Verschluessele(m_register.constData(), strom))
            return {};
        const char c = Chiffrat[pos];
        // Just the first of the 16 key stream bytes is used, so each tail byte costs a whole block
        // operation.
        klartext[pos] = static_cast<char>(c ^ strom[0]);
        // Dropping the oldest byte for the new ciphertext byte keeps the register at the 16 bytes
        // the cipher reads.
        m_register.remove(0, 1);
        m_register.append(c);
    }
    return klartext;
}

QByteArray tRijndaelCbcx::BerechneMac()
{
    QByteArray mac = VerschluesseleBlock(m_register);
    m_register = m_anfang;
    return mac;
}
