/*
 * Derives a key byte by byte, folding one Whirlpool-0 digest into each. Every byte enters the
 * hashes of those after it, but the wanted length enters none, so a shorter key is the beginning
 * of a longer one.
 */
#include "app/crypto/KdfX.h"

#include "app/crypto/Whirlpool0.h"

namespace {

// Fixes the byte order independently of the machine: 1 goes in as 00 00 00 01.
void bigEndian32(tWhirlpool0& Hash, quint32 Wert)
{
    const char bytes[4] = {static_cast<char>(Wert >> 24), static_cast<char>(Wert >> 16), static_cast<char>(Wert >> 8),
                           static_cast<char>(Wert)};
    Hash.Aktualisiere(bytes, 4);
}

} // namespace

QByteArray KdfXWhirlpool0(const QByteArray& Daten, const QByteArray& Seed, int Laenge, quint32 Index)
{
    QByteArray ergebnis;
    ergebnis.reserve(Laenge);
    tWhirlpool0 hash;
    for (int i = 0; i < Laenge; ++i) {
        bigEndian32(hash, static_cast<quint32>(i));
        hash.Aktualisiere(ergebnis);
        bigEndian32(hash, Index);
        bigEndian32(hash, static_cast<quint32>(Seed.size()));
        hash.Aktualisiere(Seed);
        bigEndian32(hash, static_cast<quint32>(Daten.size()));
        hash.Aktualisiere(Daten);
        char byte = 0;
        for (const char d : hash.Ergebnis())
            byte = static_cast<char>(byte ^ d);
        ergebnis.append(byte);
    }
    return ergebnis;
}
