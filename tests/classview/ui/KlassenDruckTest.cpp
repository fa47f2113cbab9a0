#include "app/settings/QZ4Dat.h"
#include "classview/ui/FQZ4.h"
#include "classview/ui/KlassenDruck.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

// The printed class overview holds what the grid shows, without the check
// boxes and without the change marker.
TEST(KlassenDruck, WasDasGitterZeigtOhneMarkenUndAenderung)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"));
    fenster.Tabelle().SetzeAenderungsvermerk("X", 1, false);
    const QString html = KlassenuebersichtHtml(fenster.Tabelle(), "Leistungsübersicht: 10a <Test>");
    EXPECT_TRUE(html.contains("<b>Leistungsübersicht: 10a &lt;Test&gt;</b>"));
    EXPECT_TRUE(html.contains("Albrecht"));
    EXPECT_TRUE(html.contains("Winkler"));
    EXPECT_FALSE(html.contains(">Ä<"));
    EXPECT_FALSE(html.contains(">X<"));
}
