#include "hostdb/SchulEinstellungen.h"

#include <gtest/gtest.h>

namespace {

tVarnikdaten mitVorgaben()
{
    tVarnikdaten d;
    d.ErweiterteNoten = true;
    d.FachGruppenFarben.clear();
    return d;
}

} // namespace

TEST(SchulEinstellungen, AbschnitteSchluesselUndWerte)
{
    const struct
    {
        const char* name;
        const char* text;
        bool erweiterteNoten;
        int modus;
        QString farben;
        QString hauptverzeichnis;
    } faelle[] = {
        {"ErweiterteNoten=0", "[Einstellungen]\r\nErweiterteNoten=0", false, -1, "", ""},
        {"10 enthält eine 1", "[Einstellungen]\r\nErweiterteNoten=10", true, -1, "", ""},
        {"andere Schreibweise zählt nicht", "[Einstellungen]\r\nerweitertenoten=0", true, -1, "", ""},
        {"vor dem ersten Abschnitt zählt nichts", "ErweiterteNoten=0\r\n[Einstellungen]", true, -1, "", ""},
        {"unbekannter Abschnitt wechselt nicht", "[Einstellungen]\r\n[Sonstiges]\r\nErweiterteNoten=0", false, -1, "",
         ""},
        {"Zahl, nicht numerisch 0", "[Einstellungen]\r\nFehlzeitenBerechnungsmodus=x", true, 0, "", ""},
        {"Zeilen nur mit LF", "[Einstellungen]\nErweiterteNoten=0\nFehlzeitenBerechnungsmodus=3", false, 3, "", ""},
        {"Farben", "[Farben]\r\n3=16711680\r\n0=255\r\nx=255\r\n4=0", true, -1, "3=16711680;", ""},
        {"Verzeichnis in Anführungszeichen",
         "[Einstellungen]\r\nDokumentenverwaltungHauptverzeichnis=\"/srv/dok\" und mehr", true, -1, "", "/srv/dok"},
        {"Verzeichnis wie geschrieben", "[Einstellungen]\r\nDokumentenverwaltungHauptverzeichnis= /srv/dok ", true, -1,
         "", " /srv/dok "},
    };
    for (const auto& f : faelle) {
        tVarnikdaten d = mitVorgaben();
        LiesSchulEinstellungen(QString::fromUtf8(f.text), d);
        EXPECT_EQ(d.ErweiterteNoten, f.erweiterteNoten) << f.name;
        EXPECT_EQ(d.FehlzeitenBerechnungsmodus, f.modus) << f.name;
        EXPECT_EQ(d.FachGruppenFarben, f.farben) << f.name;
        EXPECT_EQ(d.Dokumentenverzeichnis, f.hauptverzeichnis) << f.name;
    }
}

TEST(SchulEinstellungen, AlleSchluessel)
{
    tVarnikdaten d = mitVorgaben();
    LiesSchulEinstellungen(
        "[Einstellungen]\r\nFehlstdSumAuto= 1 \r\nDokumentenverwaltung=1\r\n"
        "FehlzeitenBerechnungsmodusS2=3\r\nFehlzeiten2Quartale=1\r\n"
        "DokumentenverwaltungDateimaske=\"%N_%V\"\r\nDokumentenverwaltungZeugnisverzeichnis=zeugnisse\r\n"
        "[MaxZeichen]\r\nZB=100\r\nASV=200\r\nLELS_AUE=300\r\nFB=9",
        d);
    EXPECT_TRUE(d.FehlstdSumAuto);
    EXPECT_TRUE(d.Dokumentenverwaltung);
    EXPECT_EQ(d.FehlzeitenBerechnungsmodusS2, 3);
    EXPECT_EQ(d.FehlzeitenQuartalsmodus, 1);
    EXPECT_EQ(d.DokumentenverwaltungDateimaske, "%N_%V");
    EXPECT_EQ(d.DokumentenverwaltungZeugnisverzeichnis, "zeugnisse");
    EXPECT_EQ(d.MaxZeichenZB, 100);
    EXPECT_EQ(d.MaxZeichenASV, 200);
    EXPECT_EQ(d.MaxZeichenAUE, 300);
    EXPECT_EQ(d.MaxZeichenFB, 0);
}
