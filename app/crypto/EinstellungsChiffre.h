#pragma once

#include <QByteArray>

// The container of an encrypted settings file: one Base64 line over
//   version byte (1) | random IV (16) | AES-256-CBC cipher text, PKCS#7 padded | HMAC-SHA256 tag (32).
// The tag covers version, IV and cipher text, so a file written with another
// key, a truncated file or a foreign file is refused as a whole instead of
// being read as garbage. Cipher and MAC keys are derived from the one
// 32-byte installation key.
namespace EinstellungsChiffre {

constexpr int SchluesselLaenge = 32;

// Returns the Base64 line; empty only when the key has the wrong length or the
// cipher failed.
[[nodiscard]] QByteArray Verschluessele(const QByteArray& Klartext, const QByteArray& Schluessel);

// False when the line is not a container of this key (bad Base64, wrong
// length or version, tag mismatch, bad padding).
[[nodiscard]] bool Entschluessele(const QByteArray& Zeile, const QByteArray& Schluessel, QByteArray& Klartext);

} // namespace EinstellungsChiffre
