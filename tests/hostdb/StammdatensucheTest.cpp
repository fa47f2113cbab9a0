#include "hostdb/Stammdatensuche.h"

#include <gtest/gtest.h>

namespace {

struct tDaten
{
    tLehrerListe lehrer;
    tFaecher faecher;
    tKlassen klassen;
    tKurse kurse;
    tJahrgaenge jahrgaenge;
    tSchuelerListe schueler;

    tDaten()
    {
        auto lehrerMit = [this](int ID, const char* Kuerzel, const char* Nachname, const char* Vorname) {
            tLehrer l;
            l.ID = ID;
            l.Kuerzel = QString::fromUtf8(Kuerzel);
            l.Nachname = QString::fromUtf8(Nachname);
            l.Vorname = QString::fromUtf8(Vorname);
            lehrer.insert(ID, l);
        };
        lehrerMit(1, "Ber", "Müller", "Bernd");
        lehrerMit(2, "KRA", "müller", "Karla");
        tFach f;
        f.ID = 7;
        f.FachKrz = "M";
        f.Bezeichnung = "Mathematik";
        faecher.insert(7, f);
        auto jahrgangMit = [this](int ID, const char* Code, const char* Stufe) {
            tJahrgang j;
            j.ID = ID;
            j.ASDJahrgang = Code;
            j.SekStufe = Stufe;
            jahrgaenge.insert(ID, j);
        };
        jahrgangMit(12, "08", "SI");
        jahrgangMit(20, "ef", "SII");
        tKlasse k;
        k.ID = 101;
        k.Kuerzel = "08a";
        k.ASDKuerzel = "08A";
        k.ASDJahrgang = "08";
        klassen.insert(101, k);
        tVarnikKurs kurs;
        kurs.ID = 201;
        kurs.KurzBez = "M-E1";
        kurse.insert(201, kurs);
        tVarnikSchueler sch;
        sch.ID = 1001;
        sch.NachName = "Albers";
        schueler.insert(1001, sch);
    }
};

} // namespace

TEST(Stammdatensuche, TexteOhneGrossKleinErsterTrefferSonstNeutral)
{
    const tDaten d;
    EXPECT_EQ(GetLehrerIDByKuerzel(d.lehrer, "ber"), 1);
    EXPECT_EQ(GetLehrerIDByKuerzel(d.lehrer, "XY"), -1);
    EXPECT_EQ(GetLehrerIDByNachname(d.lehrer, "MÜLLER"), 1);
    EXPECT_EQ(GetLehrerKuerzel(d.lehrer, 2), "KRA");
    EXPECT_EQ(GetLehrerKuerzel(d.lehrer, 9), "");
    EXPECT_EQ(GetLehrerName(d.lehrer, 2), "müller, Karla");
    EXPECT_EQ(GetLehrerName(d.lehrer, 9), "");
    EXPECT_EQ(GetLehrerNameByKuerzel(d.lehrer, "kra"), "müller, Karla");
    EXPECT_EQ(GetLehrerKuerzelByNachname(d.lehrer, "Müller"), "Ber");
    EXPECT_EQ(GetFachKrz(d.faecher, 7), "M");
    EXPECT_EQ(GetFachBezeichnung(d.faecher, 7), "Mathematik");
    EXPECT_EQ(GetFachKrz(d.faecher, -1), "");
    EXPECT_EQ(GetKlassenID(d.klassen, "08A"), 101);
    EXPECT_EQ(GetKlassenID(d.klassen, "10a' OR '1'='1"), -1);
    EXPECT_EQ(GetKlassenASDKuerzel(d.klassen, "08a"), "08A");
    EXPECT_EQ(GetKlassenASDJahrgang(d.klassen, 101), "08");
    EXPECT_EQ(GetKlassenASDJahrgang(d.klassen, QStringLiteral("08a")), "08");
    EXPECT_EQ(GetKlassenASDJahrgang(d.klassen, QStringLiteral("09a")), "");
    EXPECT_EQ(GetKursKurzBez(d.kurse, 201), "M-E1");
    EXPECT_EQ(GetKursKurzBez(d.kurse, 0), "");
    EXPECT_EQ(GetJahrgangID(d.jahrgaenge, "EF"), 20);
    EXPECT_EQ(GetJahrgangID(d.jahrgaenge, "11"), -1);
    EXPECT_EQ(GetASDJahrgang(d.jahrgaenge, 12), "08");
    EXPECT_EQ(GetSekStufe(d.jahrgaenge, 20), "SII");
    EXPECT_TRUE(IstSekII(d.jahrgaenge, "Ef"));
    EXPECT_FALSE(IstSekII(d.jahrgaenge, "08"));
    EXPECT_FALSE(IstSekII(d.jahrgaenge, "13"));
}

TEST(Stammdatensuche, SchuelerWirdVorherGeleert)
{
    const tDaten d;
    EXPECT_TRUE(SchuelerExistiert(d.schueler, 1001));
    EXPECT_FALSE(SchuelerExistiert(d.schueler, 1002));
    tVarnikSchueler s;
    ASSERT_TRUE(GetSchueler(d.schueler, 1001, s));
    EXPECT_EQ(s.NachName, "Albers");
    EXPECT_FALSE(GetSchueler(d.schueler, 1002, s));
    EXPECT_EQ(s.NachName, "");
    s.NachName = "alt";
    EXPECT_FALSE(GetSchueler(d.schueler, -1, s));
    EXPECT_EQ(s.NachName, "");
}
