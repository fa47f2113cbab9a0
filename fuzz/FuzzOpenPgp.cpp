// Decrypting an encrypted grade file with a password. Input: one byte n, then
// n bytes of password (UTF-8), then the OpenPGP message.
#include "app/files/OpenPgpSymmetrisch.h"
#include "fuzz/FuzzHilfen.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse)
{
    if (Groesse == 0)
        return 0;
    const size_t laenge = std::min<size_t>(Daten[0], Groesse - 1);
    const QString passwort = QString::fromUtf8(reinterpret_cast<const char*>(Daten + 1), qsizetype(laenge));
    EntschluesseleMitKennwort(FuzzBytes(Daten + 1 + laenge, Groesse - 1 - laenge), passwort);
    return 0;
}
