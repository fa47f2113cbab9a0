/*
 * Checks display helpers by their return values, without opening a window: the background of table
 * cells, style name and fonts with their fallbacks, the search bar text, and the wait cursor. The
 * cursor test works on the application-wide override cursor, so it needs a QGuiApplication and
 * must leave that cursor as it found it.
 */
#include "app/Design.h"
#include "app/FensterStil.h"
#include "app/SuchleistenTexte.h"
#include "app/WarteCursor.h"
#include "app/Zeilenfarbe.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

// The first case meets every condition for the alternate colour: odd row, mode on, cell not fixed,
// selected or focused. The next five each break one of them and expect the base colour. In the
// dark cases the fallback is black, although the base colour passed in is white.
TEST(Zeilenfarbe, WechselNurAufUngeradenDatenzeilen)
{
    const QColor grund(Qt::white);
    const QColor wechsel(0xfa, 0xfa, 0xfa);
    // clang-format off
    struct Fall { const char* name; int zeile; bool fest, ausgewaehlt, fokus; tZeilenwechsel wechsel; QColor erwartet; };
    const Fall faelle[] = {
        {"ungerade Zeile",        1, false, false, false, {true, wechsel, false},  wechsel},
        {"gerade Zeile",          2, false, false, false, {true, wechsel, false},  grund},
        {"Modus aus",             3, false, false, false, {false, wechsel, false}, grund},
        {"feste Zelle",           1, true,  false, false, {true, wechsel, false},  grund},
        {"ausgewählt",            1, false, true,  false, {true, wechsel, false},  grund},
        {"Fokus",                 1, false, false, true,  {true, wechsel, false},  grund},
        {"dunkel, gerade Zeile",  2, false, false, false, {true, wechsel, true},   Qt::black},
        {"dunkel, ungerade Zeile", 1, false, false, false, {true, wechsel, true},  wechsel},
        {"dunkel, Modus aus",     1, false, false, false, {false, wechsel, true},  Qt::black},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        // Names the case in a failure message, as all cases share one EXPECT line.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ZellenHintergrund(f.zeile, grund, f.fest, f.ausgewaehlt, f.fokus, f.wechsel), f.erwartet);
    }
}

TEST(Darstellung, DesignSchriftenUndTexte)
{
    const QStringList designs = {"Windows", "Fusion", "Carbon"};
    EXPECT_EQ(DesignName(designs, 1), QStringLiteral("Fusion"));
    // With three names, 7 and -1 are both out of range and fall back to the first entry.
    EXPECT_EQ(DesignName(designs, 7), QStringLiteral("Windows"));
    EXPECT_EQ(DesignName(designs, -1), QStringLiteral("Windows"));
    EXPECT_TRUE(IstDunklesDesign(DesignName(designs, 2)));
    EXPECT_FALSE(IstDunklesDesign(QStringLiteral("Fusion")));

    // Empty settings must give the built-in fonts. family() returns the requested name, so the
    // fonts need not be installed.
    EXPECT_EQ(BildschirmSchrift({}).family(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(ErgebnisSchrift({}).family(), QStringLiteral("Consolas"));
    EXPECT_EQ(ErgebnisSchrift({}).pointSize(), 12);
    const tFensterStilEinstellungen gesetzt{QStringLiteral("DejaVu Sans"), 10, QStringLiteral("Courier New"), 14};
    EXPECT_EQ(BildschirmSchrift(gesetzt).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(BildschirmSchrift(gesetzt).pointSize(), 10);
    EXPECT_EQ(ErgebnisSchrift(gesetzt).family(), QStringLiteral("Courier New"));
    EXPECT_EQ(ErgebnisSchrift(gesetzt).pointSize(), 14);

    EXPECT_EQ(SuchleistenTexte::Ergebnis(3, 7), QStringLiteral("(3 von 7)"));
}

TEST(WarteCursor, ZeigtSanduhrUndStelltZurueck)
{
    // An override cursor left over from earlier would make the later checks meaningless, so the
    // test stops here.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        tWarteCursor warten;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            tWarteCursor innen;
            innen.Beenden();
            // Override cursors form a stack, two deep here. If the second call popped again, the
            // outer object's entry would go too and the next check would find nullptr.
            innen.Beenden(); // once only
            EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        }
    }
    // Both destructors have run by now, so the stack must be empty again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
