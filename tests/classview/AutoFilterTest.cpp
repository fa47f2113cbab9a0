/*
 * Sets and lifts column filters on the demo class and counts the rows left visible. Most
 * expectations compare the counts of different filter states with each other instead of naming
 * fixed numbers.
 */
#include "DemoKlasseFixture.h"

#include "classview/AutoFilter.h"
#include "classview/Markieren.h"

// Filtering hides rows in the table, so the marking keys see what the user sees.
class AutoFilter : public tDemoKlasseFixture
{
protected:
    int Gezeigt() const
    {
        int n = 0;
        // Row 0 is the header, so with nothing hidden the count is Zeilenzahl() - 1.
        for (int r = 1; r < T->Zeilenzahl(); ++r)
            n += !T->ZeileVersteckt(r);
        return n;
    }
};

TEST_F(AutoFilter, WerteFilternUndEntfernen)
{
    LadeDemoKlasse("klasse-10a");
    tAutoFilter filter(*T);
    const int wpu = T->CbH("WPU-Fach", true);
    const int d = T->CbH("D-Note", true);
    ASSERT_GT(wpu, 0);
    ASSERT_GT(d, 0);
    EXPECT_EQ(filter.Werte(wpu), QStringList({"AL", "DG", "F6", "IF", "L6", "NW"}));

    filter.Setze(wpu, {"AL"});
    const int mitAL = Gezeigt();
    EXPECT_GT(mitAL, 0);
    EXPECT_LT(mitAL, T->Zeilenzahl() - 1);
    filter.Setze(d, {"3"});
    EXPECT_LE(Gezeigt(), mitAL);
    EXPECT_TRUE(filter.Aktiv());

    ::Markiere(*T, tMarkieren::Alle);
    EXPECT_EQ(T->MarkierteZeilen().size(), Gezeigt());

    // An empty list lifts the filter of this column only; the one on wpu stays.
    filter.Setze(d, {});
    EXPECT_EQ(Gezeigt(), mitAL);

    // Several values of a column: a row with either is shown.
    filter.Setze(wpu, {"AL", "IF"});
    EXPECT_EQ(filter.Gewaehlt(wpu), QStringList({"AL", "IF"}));
    filter.Setze(wpu, {"IF"});
    const int mitIF = Gezeigt();
    filter.Setze(wpu, {"IF", "AL"});
    // A row has one value in this column, so the two groups cannot overlap and their counts add
    // up.
    EXPECT_EQ(Gezeigt(), mitAL + mitIF);
    filter.Entfernen();
    EXPECT_FALSE(filter.Aktiv());
    EXPECT_EQ(Gezeigt(), T->Zeilenzahl() - 1);
}
