#pragma once

#include <QString>
#include <QStringView>

// The row codes and levels the rules test for, as views whose length is known
// at compile time: the rules compare them for every row of every check, and a
// comparison against a plain character pointer would measure it each time.
// The rules compare codes case-sensitively.
namespace Kz {
inline constexpr QStringView D = u"D";
inline constexpr QStringView E = u"E";
inline constexpr QStringView M = u"M";
inline constexpr QStringView WPU = u"WPU";
inline constexpr QStringView LBNW = u"LBNW";
inline constexpr QStringView BI = u"BI";
inline constexpr QStringView CH = u"CH";
inline constexpr QStringView PH = u"PH";
inline constexpr QStringView GL = u"GL";
inline constexpr QStringView EK = u"EK";
inline constexpr QStringView GE = u"GE";
inline constexpr QStringView PK = u"PK";
inline constexpr QStringView WP = u"WP";
inline constexpr QStringView LBAL = u"LBAL";
inline constexpr QStringView AT = u"AT";
inline constexpr QStringView AW = u"AW";
inline constexpr QStringView AH = u"AH";
} // namespace Kz

// The row codes the rules tell apart, one small number per row: the subject
// groups are formed anew for every check and every counselling trial, and
// comparing the codes there each time cost more than the rest of the check.
// Sonst: a code the rules do not name.
enum class tRegelCode : unsigned char { Sonst, D, E, M, WPU, LBNW, BI, CH, PH, GL, EK, GE, PK, WP, LBAL, AT, AW, AH };
inline constexpr int AnzahlRegelCodes = static_cast<int>(tRegelCode::AH) + 1;

namespace Kz {
// The code of each tRegelCode, in its order.
inline constexpr QStringView RegelCodes[AnzahlRegelCodes] = {u"", D,  E,  M,  WPU, LBNW, BI, CH, PH,
                                                             GL,  EK, GE, PK, WP,  LBAL, AT, AW, AH};
} // namespace Kz

// The rule code of a row code, compared case-sensitively as the rules do.
inline tRegelCode RegelCodeVon(QStringView Kuerzel)
{
    for (int C = 1; C < AnzahlRegelCodes; ++C)
        if (Kuerzel == Kz::RegelCodes[C])
            return static_cast<tRegelCode>(C);
    return tRegelCode::Sonst;
}

// Course levels.
namespace Niv {
inline constexpr QStringView E = u"E";
inline constexpr QStringView G = u"G";

// Whether a level is exactly Gesucht; a level of one character, as nearly all
// are, is compared without the library call.
inline bool Ist(const QString& Niveau, QStringView Gesucht)
{
    if (Niveau.size() != Gesucht.size())
        return false;
    if (Niveau.size() == 1)
        return Niveau.front() == Gesucht.front();
    return QStringView(Niveau) == Gesucht;
}
} // namespace Niv
