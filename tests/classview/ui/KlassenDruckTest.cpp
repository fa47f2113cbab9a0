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
    tKlassenDruckEinstellungen einstellungen;
    einstellungen.Titel = "Leistungsübersicht: 10a <Test>";
    const QString html = KlassenuebersichtHtml(fenster.Tabelle(), einstellungen);
    EXPECT_TRUE(html.contains("<b>Leistungsübersicht: 10a &lt;Test&gt;</b>"));
    EXPECT_TRUE(html.contains("Albrecht"));
    EXPECT_TRUE(html.contains("Winkler"));
    EXPECT_FALSE(html.contains(">Ä<"));
    EXPECT_FALSE(html.contains(">X<"));
}

// Font size, grid lines and colours as the print settings chose them.
TEST(KlassenDruck, EinstellungenWirken)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    dat.Parameter.FarbWerte.ColorMode = true;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"));
    tKlassenDruckEinstellungen einstellungen;
    const QString standard = KlassenuebersichtHtml(fenster.Tabelle(), einstellungen);
    EXPECT_TRUE(standard.contains("border=\"1\""));
    EXPECT_TRUE(standard.contains("font-size:7pt"));
    EXPECT_TRUE(standard.contains("<thead>"));
    EXPECT_TRUE(standard.contains("bgcolor"));

    einstellungen.Schriftgroesse = 10;
    einstellungen.Gitterlinien = false;
    einstellungen.Farben = false;
    const QString schlicht = KlassenuebersichtHtml(fenster.Tabelle(), einstellungen);
    EXPECT_TRUE(schlicht.contains("border=\"0\""));
    EXPECT_TRUE(schlicht.contains("font-size:10pt"));
    EXPECT_FALSE(schlicht.contains("bgcolor"));
    EXPECT_FALSE(schlicht.contains("<font color"));
}
