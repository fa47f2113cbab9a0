/*
 * Checks how ZellenHintergrund picks the background of a grid cell from its row, its state and the
 * alternation settings. The alternate colour is expected on odd, ordinary rows while the mode is
 * on; otherwise the cell keeps its base colour, which becomes black in dark mode.
 */
#include "app/settings/Zeilenfarbe.h"

#include <gtest/gtest.h>

TEST(Zeilenfarbe, WechselNurAufUngeradenDatenzeilen)
{
    const tFarbwert grund = kFarbwertWeiss;
    const quint32 wechsel = FarbwertAusRGB(0xfa, 0xfa, 0xfa);
    // clang-format off
    struct Fall { const char* name; int zeile; bool fest, ausgewaehlt, fokus; tZeilenwechsel wechsel; tFarbwert erwartet; };
    // The fixed, selected and focused cases use row 1, which would otherwise get the alternate
    // colour, so the flag alone explains the result. The last member of tZeilenwechsel switches to
    // dark: row 2 then gives black instead of the white passed in.
    const Fall faelle[] = {
        {"ungerade Zeile",        1, false, false, false, {true, wechsel, false},  wechsel},
        {"gerade Zeile",          2, false, false, false, {true, wechsel, false},  grund},
        {"Modus aus",             3, false, false, false, {false, wechsel, false}, grund},
        {"feste Zelle",           1, true,  false, false, {true, wechsel, false},  grund},
        {"ausgewählt",            1, false, true,  false, {true, wechsel, false},  grund},
        {"Fokus",                 1, false, false, true,  {true, wechsel, false},  grund},
        {"dunkel, gerade Zeile",  2, false, false, false, {true, wechsel, true},   kFarbwertSchwarz},
        {"dunkel, ungerade Zeile", 1, false, false, false, {true, wechsel, true},  wechsel},
        {"dunkel, Modus aus",     1, false, false, false, {false, wechsel, true},  kFarbwertSchwarz},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ZellenHintergrund(f.zeile, grund, f.fest, f.ausgewaehlt, f.fokus, f.wechsel), f.erwartet);
    }
}
