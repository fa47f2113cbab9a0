/*
 * Checks that column widths survive the trip through their text form, and that reading such a text
 * drops unusable entries without losing the others.
 */
#include "classview/Spaltenbreiten.h"

#include <gtest/gtest.h>

TEST(Spaltenbreiten, HinUndZurueckMitJedemKopf)
{
    tSpaltenbreiten b;
    b.Setze("Name", 140);
    b.Setze("Prognose/05", 90);
    b.Setze("a=b;c%d", 33); // the separators inside a header stay its own
    b.Setze("Förderung", 70);
    const tSpaltenbreiten zurueck = tSpaltenbreiten::AusText(b.AlsText());
    for (const char* kopf : {"Name", "Prognose/05", "a=b;c%d", "Förderung"})
        EXPECT_EQ(zurueck.Breite(QString::fromUtf8(kopf)), b.Breite(QString::fromUtf8(kopf))) << kopf;
    EXPECT_EQ(zurueck.Breite("Vorname"), -1);
}

TEST(Spaltenbreiten, UnlesbaresWirdUebergangen)
{
    // Each unusable entry costs only itself: "M=40" still arrives after an empty name, a missing
    // "=", a non-number, a negative and an oversized width.
    const tSpaltenbreiten b = tSpaltenbreiten::AusText("Name=120;=5;ohneGleich;D=x;E=-3;F=999999;;M=40");
    EXPECT_EQ(b.Breite("Name"), 120);
    EXPECT_EQ(b.Breite("M"), 40);
    for (const char* kopf : {"", "ohneGleich", "D", "E", "F"})
        EXPECT_EQ(b.Breite(kopf), -1) << kopf;
    EXPECT_TRUE(tSpaltenbreiten::AusText("").IstLeer());
}
