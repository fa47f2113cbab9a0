#pragma once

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

// Course levels.
namespace Niv {
inline constexpr QStringView E = u"E";
inline constexpr QStringView G = u"G";
} // namespace Niv
