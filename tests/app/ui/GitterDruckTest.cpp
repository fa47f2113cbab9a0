#include "app/ui/GitterDruck.h"
#include "export/SeitenbreiteDruck.h"
#include "support/DruckeinstellungenBlick.h"
#include "support/TestTabelle.h"

#include <gtest/gtest.h>

// Every grid print starts in landscape, fitted to the page width, with the
// heading its window gives; the heading and the lines under it are printed.
TEST(GitterDruck, QuerformatAufSeitenbreiteMitUeberschrift)
{
    const tGitterDruckEinstellungen standard;
    EXPECT_TRUE(standard.Querformat);
    EXPECT_TRUE(standard.AnSeitenbreite);

    const tTestTabelle tabelle({{"Fach", "Note"}, {"D", "2"}});
    const tDruckeinstellungenBlick g = BlickInDruckeinstellungen([&tabelle] {
        GitterDrucken(tabelle,
                      {.Titel = "Einzelanalyse: Lange, Tim - KLW-SI 20", .Vorspann = {}, .Dokumentname = "Test"},
                      nullptr);
    });
    ASSERT_TRUE(g.Gesehen);
    EXPECT_EQ(g.Ueberschrift, "Einzelanalyse: Lange, Tim - KLW-SI 20");
    EXPECT_EQ(g.Ausrichtung, "Querformat");
    EXPECT_TRUE(g.AnSeitenbreite);

    tGitterDruckEinstellungen e;
    e.Titel = "Übersicht <10a>";
    const QString html =
        GitterDruckHtml(tabelle, e, {.Titel = {}, .Vorspann = "Zeile 1\r\nZeile 2\rZeile 3", .Dokumentname = {}});
    EXPECT_TRUE(html.contains("<p><b>Übersicht &lt;10a&gt;</b></p>"));
    EXPECT_TRUE(html.contains("Zeile 1<br>Zeile 2<br>Zeile 3"));
    EXPECT_TRUE(html.contains(">D<"));
}

// A narrow table grows to the page width up to the bound; a wide one keeps
// its width (and is reduced to the page).
TEST(GitterDruck, LayoutbreiteAufDerSeite)
{
    // clang-format off
    const struct { double Ideal, Seite, Max, Breite; } faelle[] = {
        {200, 1000, 1.0, 1000},  // as laid out: the page's width, nothing enlarged
        {200, 1000, 2.5,  400},  // enlarged 2.5 times, no more
        {600, 1000, 2.5,  600},  // enlarged to the page width exactly
        {3000, 1000, 2.5, 3000}, // wider than the page: reduced to it
        {200, 1000, 0.5, 1000},  // a bound below 1 enlarges nothing
    };
    // clang-format on
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(SeitenLayoutBreite(f.Ideal, f.Seite, f.Max), f.Breite) << f.Ideal << " " << f.Max;
}
