#pragma once

#include <QByteArray>

// The host cipher library's own key derivation "KDFx", over Whirlpool-0.
// For output byte i a fresh hash is taken over
//   BE32(i) | the i bytes produced so far | BE32(Index) | BE32(|Seed|) | Seed | BE32(|Daten|) | Daten
// and the byte is the XOR of all digest bytes. "Daten" is the secret, "Seed"
// the salt; swapping them gives another key.
QByteArray KdfXWhirlpool0(const QByteArray& Daten, const QByteArray& Seed, int Laenge, quint32 Index = 1);
