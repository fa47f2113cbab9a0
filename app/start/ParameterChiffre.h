#pragma once

#include <QString>

// Result of a parameter that does not verify (or cannot be decoded at all).
inline constexpr char UngueltigerParameter[] = "???";

// Decodes the host's encoded start parameter "P=":
//   Base64 -> salt (16) | cipher text (L) | check value (16)
//   key    = KDFx over Whirlpool-0 (pass phrase as UTF-16LE, salt), 32 bytes
//   text   = Rijndael CBCx (no IV, filler 0xFF) of the cipher text, read as UTF-16LE
// and compares the check value. Returns "???" when the check value differs or
// the text is no encoded parameter at all (not Base64, shorter than 32 bytes,
// odd cipher length). An empty pass phrase means the configured default one
// (see ParameterPassphrase.h).
//
// Like the host's library it checks only the last cipher block: a byte changed
// earlier decodes to garbled text and is accepted.
QString EntschluesseleParameter(const QString& Text, const QString& Passphrase);
