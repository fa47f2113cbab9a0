/*
 * Checks the parts of the appearance that need no window: design names, fonts, the search bar text
 * and the wait cursor. Design and font lookups are called with given lists and settings, so their
 * fallbacks show directly. The wait cursor works on the override cursor stack of the application,
 * which has to be empty before and after the test.
 */
#include "app/ui/Design.h"
#include "app/ui/FensterStil.h"
#include "app/ui/SuchleistenTexte.h"
#include "app/ui/WarteCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(Darstellung, DesignSchriftenUndTexte)
{
    const QStringList designs = {"Windows", "Fusion", "Carbon"};
    EXPECT_EQ(DesignName(designs, 1), QStringLiteral("Fusion"));
    // An index beyond either end of the list, 7 or -1, falls back to "Windows".
    EXPECT_EQ(DesignName(designs, 7), QStringLiteral("Windows"));
    EXPECT_EQ(DesignName(designs, -1), QStringLiteral("Windows"));
    EXPECT_TRUE(IstDunklesDesign(DesignName(designs, 2)));
    EXPECT_FALSE(IstDunklesDesign(QStringLiteral("Fusion")));

    // Empty settings select the built-in fonts; the filled settings below must override family and
    // size for both kinds of font.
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
    // A cursor left over from an earlier test would make the last check fail for the wrong reason.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        tWarteCursor warten;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            // The inner object puts a second cursor on the stack. If the repeated Beenden or the
            // destructor after it removed another entry, the cursor of the outer object would
            // vanish too early.
            tWarteCursor innen;
            innen.Beenden();
            innen.Beenden(); // once only
            EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        }
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
