#include "hostdb/Benutzerrollen.h"

#include <array>

namespace {

struct tRollenText
{
    const char* Name;
    const char* Kuerzel;
    const char* Rechte;
};

const char* const kKLRechte = "Prognosen im aktuellen Lernabschnitt dürfen verändert werden.";
const char* const kSLRechte = "Noten und Prognosen aller Lernabschnitte dürfen gesehen aber nicht verändert werden.";

const std::array<tRollenText, 9> kRollen{{
    {"- keine -", "n.d.", "Prognosen im aktuellen Lernabschnitt dürfen nicht eingesehen werden."},
    {"Administrator", "Admin.", "Noten und Prognosen aller Lernabschnitte dürfen verändert werden."},
    {"Abteilungsleitung", "AL", "Noten und Prognosen im aktuellen Lernabschnitt dürfen verändert werden."},
    {"Klassenleitung", "KL", kKLRechte},
    {"stellv. Klassenleitung", "stv.KL", kKLRechte},
    {"stellv. KL/KL", "sKL/KL", kKLRechte},
    {"Schulleitung", "SL", kSLRechte},
    {"stellv. Schulleitung", "stv.SL", kSLRechte},
    {"stellv. SL/SL", "sSL/SL", kSLRechte},
}};

const tRollenText* rolle(int Rolle)
{
    const int r = ((Rolle % 128) + 128) % 128;
    return r < int(kRollen.size()) ? &kRollen[size_t(r)] : nullptr;
}

} // namespace

QString GetRollenName(int Rolle)
{
    const tRollenText* r = rolle(Rolle);
    return r ? QString::fromUtf8(r->Name) : QStringLiteral("?");
}

QString GetRollenKuerzel(int Rolle)
{
    const tRollenText* r = rolle(Rolle);
    return r ? QString::fromUtf8(r->Kuerzel) : QStringLiteral("?");
}

QString GetRollenRechte(int Rolle)
{
    const tRollenText* r = rolle(Rolle);
    return r ? QString::fromUtf8(r->Rechte) : QString();
}

void LeereBenutzerdaten(tBenutzerdaten& B)
{
    B = tBenutzerdaten{};
    B.AktUserLA.Jahr = 0;
    B.AktUserLA.Abschnitt = 0;
    B.AktUserLA.sJahr.clear();
    B.AktUserLA.sAbschnitt.clear();
}
