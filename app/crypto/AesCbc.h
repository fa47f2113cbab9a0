#pragma once

#include <QByteArray>

#include <optional>

// AES in CBC mode with PKCS#7 padding; the key's length (16, 24 or 32 bytes)
// picks AES-128, -192 or -256. The settings files and the text cipher both
// sit on it, so their formats differ only in what surrounds the ciphertext.
namespace AesCbc {

constexpr int BlockLaenge = 16;

// Empty when the key has none of the three lengths or the IV is not one
// block long.
[[nodiscard]] std::optional<QByteArray> Verschluessele(const QByteArray& Schluessel, const QByteArray& IV,
                                                       const QByteArray& Klartext);

// Empty, in addition, when the ciphertext is not a whole number of blocks or
// its padding is wrong (which a wrong key mostly causes, but not always).
[[nodiscard]] std::optional<QByteArray> Entschluessele(const QByteArray& Schluessel, const QByteArray& IV,
                                                       const QByteArray& Chiffrat);

} // namespace AesCbc
