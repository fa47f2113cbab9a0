#pragma once

#include <QByteArray>

#include <memory>

// Rijndael with 16-byte blocks in the host's chaining mode "CBCx" and its
// check value, as the host's cipher library computes them:
// - set-up without initialisation vector: the feedback register is filled with
//   the filler byte and encrypted once (F0 = AES(filler x 16));
// - complete blocks are plain CBC starting from F0;
// - a final partial block is processed byte by byte as CFB-8 on the register;
// - the check value is AES(register after the last byte), i.e. it covers only
//   the key and the last 16 bytes of F0 + cipher text.
// Only decoding is needed: producing encoded parameters is the host's business.
class tRijndaelCbcx
{
public:
    static constexpr int BlockLaenge = 16;

    // Key of 16, 24 or 32 bytes; any other length leaves the object unusable.
    explicit tRijndaelCbcx(const QByteArray& Schluessel, quint8 Fuellbyte = 0xFF);
    ~tRijndaelCbcx();
    tRijndaelCbcx(const tRijndaelCbcx&) = delete;
    tRijndaelCbcx& operator=(const tRijndaelCbcx&) = delete;

    bool IstGueltig() const { return m_gueltig; }

    // F0, the register after set-up.
    QByteArray Anfangsregister() const { return m_anfang; }
    QByteArray Register() const { return m_register; }

    // Decodes a whole message in one call (cipher and plain text have the same
    // length, there is no padding). An empty result with non-empty input means
    // the block cipher failed.
    QByteArray Entschluessele(const QByteArray& Chiffrat);

    // Check value of the message processed so far; resets the register to F0.
    QByteArray BerechneMac();

    // One block with the plain block cipher (exposed for the known-answer tests).
    QByteArray VerschluesseleBlock(const QByteArray& Block);

private:
    struct tAesKontext;
    std::unique_ptr<tAesKontext> m_aes;
    bool m_gueltig = false;
    QByteArray m_anfang;
    QByteArray m_register;
};
