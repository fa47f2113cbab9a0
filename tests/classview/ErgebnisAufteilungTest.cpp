/*
 * Two table-driven tests cover how the result panes share the window with the class grid. The
 * first checks which of the two panes SichtbareErgebnisse shows for a given situation, the second
 * how many pixels the grid keeps beside them. The functions take plain values, so no widget or
 * table is needed.
 */
#include "classview/ErgebnisAufteilung.h"

#include <gtest/gtest.h>

namespace {

using enum tErgebnisFenster;

} // namespace

// Without the comparison view the version in force picks its own pane, and an empty one is not
// replaced by the other: e05 filled under version 1 gives Keine. With the comparison view each
// filled pane shows, whatever the version.
TEST(ErgebnisAufteilung, SichtbareFensterJeLage)
{
    // Anzeigen on; columns: e05, e20 (empty), comparison view, version in force.
    // clang-format off
    struct tFall { bool Leer05, Leer20, Vergleich; int Version; tErgebnisFenster Erwartet; };
    const tFall Faelle[] = {
        {true,  true,  false, 0, Keine}, {true,  true,  false, 1, Keine},
        {true,  true,  true,  0, Keine}, {true,  true,  true,  1, Keine},
        {true,  false, false, 0, Keine}, {true,  false, false, 1, Nur20},
        {true,  false, true,  0, Nur20}, {true,  false, true,  1, Nur20},
        {false, true,  false, 0, Nur05}, {false, true,  false, 1, Keine},
        {false, true,  true,  0, Nur05}, {false, true,  true,  1, Nur05},
        {false, false, false, 0, Nur05}, {false, false, false, 1, Nur20},
        {false, false, true,  0, Beide}, {false, false, true,  1, Beide},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        tErgebnisLage Lage{true, F.Leer05, F.Leer20, F.Vergleich, F.Version};
        SCOPED_TRACE(testing::Message() << "e05 " << F.Leer05 << ", e20 " << F.Leer20 << ", Vergleich " << F.Vergleich
                                        << ", Version " << F.Version);
        EXPECT_EQ(SichtbareErgebnisse(Lage), F.Erwartet);
        // Anzeigen off overrides each of the sixteen combinations.
        Lage.Anzeigen = false;
        EXPECT_EQ(SichtbareErgebnisse(Lage), Keine);
    }
}

TEST(ErgebnisAufteilung, Gitterbreite)
{
    // clang-format off
    struct tFall { int Aufteilung, Gesamt, Erwartet; };
    const tFall Faelle[] = {
        {-1,  900, 600}, // none stored: two thirds
        {0,   900, 600},
        {500, 900, 500}, // stored, room enough
        {849, 900, 849}, // 51 pixels left for the panes
        {850, 900, 600}, // 50 left: two thirds
        {950, 900, 600}, // wider than the window
    };
    // clang-format on
    for (const tFall& F : Faelle)
        EXPECT_EQ(GitterbreiteNebenErgebnissen(F.Aufteilung, F.Gesamt), F.Erwartet)
            << F.Aufteilung << " von " << F.Gesamt;

    // Switching the panes on without a stored width gives the grid three quarters, 900 of 1200,
    // and not the two thirds used above, which would be 800.
    EXPECT_EQ(GitterbreiteBeimEinschalten(-1, 1200), 900);
    EXPECT_EQ(GitterbreiteBeimEinschalten(0, 1200), 900);
    EXPECT_EQ(GitterbreiteBeimEinschalten(700, 1200), 700);
}
