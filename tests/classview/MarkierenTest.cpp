/*
 * Runs the four marking commands on a demo class whose row 3 is hidden and compares the marks of
 * rows 1 to 4, written as a string of x and dots.
 */
#include "DemoKlasseFixture.h"

#include "classview/Markieren.h"

// The marking keys act on the rows shown; a row hidden by a filter keeps its mark.
class Markieren : public tDemoKlasseFixture
{
protected:
    QString Marken() const
    {
        QString marken;
        for (int r = 1; r <= 4; ++r)
            marken += T->IstMarkiert(r) ? u'x' : u'.';
        return marken;
    }
};

TEST_F(Markieren, NurGezeigteZeilen)
{
    LadeDemoKlasse("klasse-08a");
    // clang-format off
    struct Fall { const char* name; QList<int> vorher; tMarkieren art; QString nachher; };
    const Fall faelle[] = {
        {"alle",                 {1},    tMarkieren::Alle,          "xx.x"},
        {"keinen",               {1, 3}, tMarkieren::Keinen,        "..x."},
        {"alle umkehren",        {1, 3}, tMarkieren::AlleUmkehren,  ".xxx"},
        {"aktuelle Zeile",       {1},    tMarkieren::ZeileUmkehren, "xx.."},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MarkenAus();
        // Row 3 is shown while the starting marks are set and hidden afterwards, so it can carry
        // one. Inverting {1, 3} then gives ".xxx": rows 1, 2 and 4 change and row 3 keeps its x.
        T->SetzeZeileVersteckt(3, false);
        Markiere(f.vorher);
        T->SetzeZeileVersteckt(3, true);
        T->SetzeAktuelleZelle(2, 1);
        ::Markiere(*T, f.art);
        EXPECT_EQ(Marken(), f.nachher);
    }
}
