#include "hostdb/Zugriffspruefung.h"
#include "support/SkriptPresenter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Zugriffspruefung, DateizugriffUndZentralzugriff)
{
    QTemporaryDir ordner;
    const QString udl = ordner.filePath("Varnik.udl");
    QFile(udl).open(QIODevice::WriteOnly);
    const struct
    {
        const char* name;
        tVarnikZugriffTyp art;
        QString datei;
        QString schulNr;
        bool datei_ok, zentral_ok;
    } faelle[] = {
        {"UDL vorhanden", ztUDL, udl, "", true, false},
        {"MDB fehlt", ztMDB, ordner.filePath("fehlt.mdb"), "", false, false},
        {"ohne Datei", ztUDL, "", "", false, false},
        {"zentral", ztZentral, udl, "123456", false, true},
        {"zentral, Schulnummer zu kurz", ztZentral, "", "12345", false, false},
    };
    for (const auto& f : faelle) {
        tSkriptPresenter presenter;
        tVarnikZugriff a;
        a.ZugriffTyp = f.art;
        a.DBDateiname = f.datei;
        a.ZentralUser.SchulNr = f.schulNr;
        EXPECT_EQ(IstVarnikDateiZugriffKonfiguriert(a, false), f.datei_ok) << f.name;
        EXPECT_EQ(IstVarnikzentralZugriffKonfiguriert(a, false), f.zentral_ok) << f.name;
        EXPECT_EQ(IstVarnikZugriffKonfiguriert(a), f.datei_ok || f.zentral_ok) << f.name;
        EXPECT_TRUE(presenter.Meldungen().isEmpty()) << f.name;
    }
}

TEST(Zugriffspruefung, MeldungenDerPruefungen)
{
    tSkriptPresenter presenter;
    tVarnikZugriff datei;
    EXPECT_FALSE(IstVarnikDateiZugriffKonfiguriert(datei, true));
    tVarnikZugriff zentral;
    zentral.ZugriffTyp = ztZentral;
    EXPECT_FALSE(IstVarnikzentralZugriffKonfiguriert(zentral, true));
    // A central record is no configured file access (with the message); a
    // file record is no central one, silently.
    EXPECT_FALSE(IstVarnikDateiZugriffKonfiguriert(zentral, true));
    EXPECT_FALSE(IstVarnikzentralZugriffKonfiguriert(datei, true));
    ASSERT_EQ(presenter.Meldungen().size(), 3);
    const tMeldung& d = presenter.Meldungen().at(0);
    EXPECT_EQ(d.Titel, "Varnik - Zugriff");
    EXPECT_EQ(d.Anweisung, "Verbindung zur Varnik-Datenbank nicht / oder nicht vollständig konfiguriert!");
    EXPECT_EQ(d.Inhalt, "Legen Sie die Verbindungsdaten zur Varnik-Datenbank fest ...");
    EXPECT_EQ(d.Icon, miInformation);
    EXPECT_EQ(d.Buttons, MeldungsButton::OK);
    const tMeldung& z = presenter.Meldungen().at(1);
    EXPECT_EQ(z.Titel, "Varnikzentral - Zugriff");
    EXPECT_EQ(z.Anweisung, "Verbindung zur Varnikzentral-Datenbank nicht / oder nicht vollständig konfiguriert!");
    EXPECT_EQ(z.Inhalt, "Legen Sie die Verbindungsdaten zur Varnikzentral-Datenbank fest ...");
    EXPECT_EQ(z.Icon, miInformation);
    EXPECT_EQ(presenter.Meldungen().at(2).Titel, "Varnik - Zugriff");
}

TEST(Zugriffspruefung, Beschreibungen)
{
    tVarnikZugriff a;
    a.DBDateiname = "/schule/Varnik.udl";
    EXPECT_EQ(GetVarnikZugriffInfo(a, "<br>", true),
              "<B>Varnik - Zugriff: </B><br>Varnik UDL-Datei: /schule/Varnik.udl");
    EXPECT_EQ(GetVarnikZugriffInfo(a, "<br>", false), "Varnik UDL-Datei: /schule/Varnik.udl");
    a.ZugriffTyp = ztMDB;
    a.DBDateiname.clear();
    EXPECT_EQ(GetVarnikZugriffInfo(a, " ", true), "<B>Varnik - Zugriff: </B> Varnik MDB-Datei: keine Datei gewählt");
    a.ZugriffTyp = ztZentral;
    EXPECT_EQ(GetVarnikZugriffInfo(a, " ", true), "<B>Varnik - Zugriff: </B>Varnikzentral");
    a.ZugriffTyp = tVarnikZugriffTyp(7);
    EXPECT_EQ(GetVarnikZugriffInfo(a, " ", false), "unbekannt");

    tVarnikdaten v;
    EXPECT_EQ(GetSchulInfo(v, "<br>", true), "");
    v.Schuljahr = 2024;
    v.Abschnitt = 2;
    v.SchulNrEigner = 123456;
    v.AbschnittsBez = {"1. Halbjahr", "2. Halbjahr", "", ""};
    v.Schulbezeichnung1 = "Gesamtschule Am See";
    v.Schulbezeichnung3 = "Seestadt";
    EXPECT_EQ(GetSchulInfo(v, "<br>", true), "<B>Schulnr.:  </B>123456<br><B>Schuljahr: </B>2024 2. Halbjahr<br>"
                                             "<B>Schule: </B><br>Gesamtschule Am See<br>Seestadt");
    EXPECT_EQ(GetSchulInfo(v, "|", false), "123456|2024 2. Halbjahr|Gesamtschule Am See|Seestadt");
}
