/*
 * Checks how the number of sections in a school year and the current section give the half-year:
 * with two the section itself, with four quarters 3 becomes 2, and -1 where the table has no
 * usable pair.
 */
#include "app/settings/Halbjahr.h"

#include <gtest/gtest.h>

TEST(Halbjahr, AusDemLernabschnitt)
{
    // clang-format off
    struct Fall { const char* name; int anzahl, abschnitt, halbjahr; };
    const Fall faelle[] = {
        {"Halbjahre, erstes",     2, 1, 1},
        {"Halbjahre, zweites",    2, 2, 2},
        {"Quartale, erstes",      4, 1, 1},
        {"Quartale, zweites",     4, 2, 1},
        {"Quartale, drittes",     4, 3, 2},
        {"Quartale, viertes",     4, 4, 2},
        {"Quartale, ohne Wahl",   4, -1, -1},
        {"drei Abschnitte",       3, 2, -1},
        {"unbekannt",             -1, 1, -1},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(HalbjahrAusAbschnitt(f.anzahl, f.abschnitt), f.halbjahr);
    }
}
