#include "HostFixture.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Stammdatenleser.h"
#include "hostdb/Stammdatensuche.h"
#include "hostdb/WarteAnzeige.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct tGeoeffnet
{
    tHostFixture fixture;
    tQZ4Dat dat;
    TDMQZ4 dm;

    explicit tGeoeffnet(const QStringList& Zusatz = {}) : fixture(Zusatz) { fixture.Konfiguriere(dat); }
};

// Counts the hourglass: shown while the database is opened and read, and
// taken away again.
struct tZaehlendeWarteAnzeige : tWarteAnzeige
{
    int Beginn = 0, Ende = 0;
    void Beginne() override { ++Beginn; }
    void Beende() override { ++Ende; }
};

} // namespace

TEST(Stammdaten, OpenDBVarnikLiestAllesDerReiheNach)
{
    tSkriptPresenter presenter;
    tGeoeffnet g;
    ASSERT_TRUE(g.fixture.Bereit());
    ASSERT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
    EXPECT_TRUE(g.dm.StammdatenGelesen());

    const tVarnikdaten& v = g.dat.VarnikDaten;
    EXPECT_EQ(v.Schulbezeichnung1, "Gesamtschule Am See");
    EXPECT_EQ(v.Schulbezeichnung3, "");
    EXPECT_EQ(v.SchulformKrz, "GE");
    EXPECT_EQ(v.SchulOrt, "Seestadt");
    EXPECT_EQ(v.Schuljahr, 2024);
    EXPECT_EQ(v.Abschnitt, 2);
    EXPECT_EQ(v.AnzahlAbschnitte, 2);
    EXPECT_EQ(v.AbschnittsBez[1], "2. Halbjahr");
    EXPECT_EQ(v.AbschnittsBez[2], "");
    EXPECT_EQ(v.SchulNr, 123456);
    EXPECT_EQ(v.sSchulNr, "123456");
    EXPECT_EQ(v.SchulNrEigner, 123456);
    EXPECT_TRUE(v.NotenGesperrt);
    EXPECT_TRUE(v.ErweiterteNoten); // "10" contains a 1; the other spelling is ignored
    EXPECT_EQ(v.FehlzeitenBerechnungsmodus, 2);
    EXPECT_EQ(v.FehlzeitenBerechnungsmodusS2, -2);
    EXPECT_EQ(v.Dokumentenverzeichnis, "/srv/dokumente");
    EXPECT_EQ(v.MaxZeichenASV, 500);
    EXPECT_EQ(v.MaxZeichenAUE, 300);
    EXPECT_EQ(v.FachGruppenFarben, "3=16711680;");
    EXPECT_EQ(g.dat.AdminDaten.VarnikZugriff.SchulNrEigner, "123456");
    EXPECT_EQ(g.dm.AktuellerZugriff().SchulNrEigner, "123456");

    // Grade levels: visible ones, "Beschreibung" over "ASDBezeichnung".
    EXPECT_EQ(g.dat.dicJahrgaenge.keys(), QList<int>({12, 13, 14, 20}));
    EXPECT_EQ(g.dat.dicJahrgaenge[12].ASDBezeichnung, "Klasse 8");
    EXPECT_EQ(g.dat.dicJahrgaenge[13].ASDBezeichnung, "");
    // Classes: visible, the grade level resolved; none without Jahrgang_ID.
    EXPECT_EQ(g.dat.dicKlassen.keys(), QList<int>({101, 102, 104}));
    EXPECT_EQ(g.dat.dicKlassen[101].ASDJahrgang, "08");
    EXPECT_EQ(g.dat.dicKlassen[101].Jahrgang_ID, 12);
    EXPECT_EQ(g.dat.dicKlassen[101].ASDKuerzel, "08A");
    EXPECT_EQ(g.dat.dicKlassen[104].Jahrgang_ID, -1);
    EXPECT_EQ(g.dat.dicKlassen[104].ASDJahrgang, "");
    // Subjects: hidden PH is nowhere; both orders; NULL numbers -1.
    EXPECT_EQ(g.dat.dicFaecher.keys(), QList<int>({1, 2, 3, 5}));
    EXPECT_EQ(g.dat.sAlleFaecherS1Sort, "D|M|E|GE|");
    EXPECT_EQ(g.dat.sAlleFaecherS2Sort, "M|E|D|GE|");
    EXPECT_TRUE(g.dat.dicFaecher[3].IstFremdSprache);
    EXPECT_TRUE(g.dat.dicFaecher[1].IstS2Fach);
    EXPECT_EQ(g.dat.dicFaecher[5].Fachgruppe_ID, -1);
    EXPECT_EQ(g.dat.dicFaecher[5].AufZeugnis, "-");
    // Courses: grade levels "12, 13,x" become "08,09"; NULL numbers -1.
    EXPECT_EQ(g.dat.dicKurse.keys(), QList<int>({201, 202}));
    EXPECT_EQ(g.dat.dicKurse[201].Jahrgaenge, "08,09");
    EXPECT_EQ(g.dat.dicKurse[201].FachKrz, "M");
    EXPECT_DOUBLE_EQ(g.dat.dicKurse[201].WochenstdKL, 4.5);
    EXPECT_EQ(g.dat.dicKurse[202].WochenStd, -1);
    EXPECT_EQ(g.dat.dicKurse[202].Jahrgaenge, "10");
    // Students: status 2 or 6, not deleted; short dates rewritten.
    EXPECT_EQ(g.dat.dicSchueler.keys(), QList<int>({1001, 1002}));
    const tVarnikSchueler& anna = g.dat.dicSchueler[1001];
    EXPECT_EQ(anna.NachVorName, "Albers, Anna");
    EXPECT_EQ(anna.sID, "1001");
    EXPECT_EQ(anna.Geburtsdatum, "01.02.2010");
    EXPECT_EQ(anna.Aufnahmedatum, "01.08.2020");
    EXPECT_EQ(anna.GSEmpfehlung, "R");
    EXPECT_EQ(anna.SchulEMail, "anna@schule.example");
    EXPECT_TRUE(anna.FotoVorhanden);
    EXPECT_TRUE(g.dat.dicSchueler[1002].AOSF);
    EXPECT_TRUE(g.dat.dicSchueler[1002].Gesperrt);
    EXPECT_EQ(g.dat.dicSchueler[1002].Status, 6);
    // Teachers: visible, ordered by Sortierung; the private address stands in.
    EXPECT_EQ(g.dat.dicLehrer.keys(), QList<int>({1, 2}));
    EXPECT_EQ(g.dat.dicLehrer[1].Email, "bernd@privat.example");
    EXPECT_EQ(g.dat.dicLehrer[2].Email, "kraus@schule.example");
    EXPECT_EQ(g.dat.dicLehrer[1].LBVNummer, "LBV1");
    EXPECT_DOUBLE_EQ(g.dat.dicLehrer[1].PflichtstdSoll, 25.5);
    EXPECT_EQ(g.dat.dicLehrer[1].Ort, "");
    // The key tables come from the key-table file, not from the host's.
    EXPECT_EQ(g.dat.slNoten, QStringList({"1+ — sehr gut plus — sehr gut — 15", "1 — sehr gut — sehr gut — 14",
                                          "2 — gut — gut — 11"}));
    ASSERT_EQ(g.dat.dicPO_Optionen.size(), 2);
    EXPECT_EQ(g.dat.dicPO_Optionen[0].OP_Krz, "MSA");
    EXPECT_EQ(g.dat.dicPO_Optionen[1].OP_Jahrgaenge, "09,10");
    EXPECT_FALSE(g.dm.InternVerbindung().isOpen());
    EXPECT_TRUE(g.dat.dicAbteilungen.isEmpty()); // read on demand only
}

TEST(Stammdaten, OhneErweiterteNotenNurEinfacheNoten)
{
    tSkriptPresenter presenter;
    tGeoeffnet g({"UPDATE EigeneSchule SET Einstellungen = '[Einstellungen]' || char(13,10) || 'ErweiterteNoten=0'"});
    ASSERT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
    EXPECT_FALSE(g.dat.VarnikDaten.ErweiterteNoten);
    EXPECT_EQ(g.dat.slNoten, QStringList({"1 — sehr gut — sehr gut — 14", "2 — gut — gut — 11"}));
}

TEST(Stammdaten, LeereEigeneSchuleBleibtGeleert)
{
    tSkriptPresenter presenter;
    tGeoeffnet g({"DELETE FROM EigeneSchule"});
    g.dat.VarnikDaten.PlanungsModus = true;
    ASSERT_TRUE(g.dm.VerbindeVarnikDB(g.dat.AdminDaten.VarnikZugriff, false));
    ASSERT_TRUE(LiesEigeneSchule(g.dm, g.dat.VarnikDaten));
    const tVarnikdaten& v = g.dat.VarnikDaten;
    EXPECT_EQ(v.SchulNr, -1);
    EXPECT_EQ(v.SchulNrEigner, -1);
    EXPECT_EQ(v.Schuljahr, 0);
    EXPECT_FALSE(v.ErweiterteNoten);
    EXPECT_TRUE(v.PlanungsModus);
    EXPECT_EQ(v.Schulbezeichnung1, "");
}

TEST(Stammdaten, ZentralerModusFiltertNachSchuleUndLiestSchluesseltabellenAusDemHost)
{
    tSkriptPresenter presenter;
    tGeoeffnet g({"INSERT INTO Schueler (ID, Name, Vorname, Klasse, Status, Geloescht, SchulnrEigner) VALUES "
                  "(5001, 'Fremd', 'Fritz', '10a', 2, '-', 654321)",
                  "INSERT INTO K_Lehrer (ID, Kuerzel, Nachname, Sortierung, Sichtbar, SchulnrEigner) VALUES "
                  "(50, 'FRE', 'Fremd', 1, '+', 654321)"});
    tVarnikZugriff& z = g.dat.AdminDaten.VarnikZugriff;
    z.ZugriffTyp = ztZentral;
    z.CS = "Provider=SQLite;Data Source=" + g.fixture.Datenbank();
    z.ZentralUser.SchulNr = "123456";
    ASSERT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
    EXPECT_EQ(g.dm.AktuellerZugriff().SchulNrEigner, "123456");
    EXPECT_EQ(g.dat.dicSchueler.keys(), QList<int>({1001, 1002}));
    EXPECT_EQ(g.dat.dicLehrer.keys(), QList<int>({1, 2}));
    EXPECT_EQ(g.dat.slNoten, QStringList({"1 — sehr gut (Host) — sehr gut — 14"}));
    ASSERT_EQ(g.dat.dicPO_Optionen.size(), 1);
    EXPECT_EQ(g.dat.dicPO_Optionen[0].OP_Krz, "HOST");
}

TEST(Stammdaten, NeuGelesenNurWennDieDatenbankEineAndereIst)
{
    tSkriptPresenter presenter;
    tGeoeffnet g;
    ASSERT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
    ASSERT_TRUE(g.dat.dicSchueler.contains(1001));

    // The same database again: the dictionaries are not read anew.
    g.dat.dicSchueler.remove(1001);
    ASSERT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
    EXPECT_FALSE(g.dat.dicSchueler.contains(1001));

    // Another database: its own master data, not the first one's.
    tHostFixture andere({"UPDATE Schueler SET Name = 'Anders' WHERE ID = 1001", "DELETE FROM Schueler WHERE ID = 1002",
                         "UPDATE EigeneSchule SET SchulNrEigner = 777"});
    andere.Konfiguriere(g.dat);
    ASSERT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
    EXPECT_EQ(g.dat.dicSchueler.keys(), QList<int>({1001}));
    EXPECT_EQ(g.dat.dicSchueler[1001].NachName, "Anders");
    EXPECT_EQ(g.dm.AktuellerZugriff().SchulNrEigner, "777");
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
}

TEST(Stammdaten, MeldungenVonOpenDBVarnik)
{
    tGeoeffnet g;
    {
        tSkriptPresenter presenter;
        g.dat.AdminDaten.VarnikZugriff.DBDateiname.clear();
        EXPECT_FALSE(g.dm.OpenDBVarnik(g.dat, false));
        ASSERT_EQ(presenter.Meldungen().size(), 1);
        EXPECT_EQ(presenter.Letzte().Anweisung, "Varnik-Datenbank nicht festgelegt!");
        EXPECT_EQ(presenter.Letzte().Icon, miFehler);
        presenter.Leeren();
        EXPECT_FALSE(g.dm.OpenDBVarnik(g.dat, true));
        EXPECT_TRUE(presenter.Meldungen().isEmpty());
    }
    {
        tSkriptPresenter presenter;
        g.dat.AdminDaten.VarnikZugriff.DBDateiname = g.fixture.Pfad("weg#1.udl");
        EXPECT_FALSE(g.dm.OpenDBVarnik(g.dat, false));
        ASSERT_EQ(presenter.Meldungen().size(), 1);
        EXPECT_EQ(presenter.Letzte().Anweisung,
                  "Varnik-Datenbank\r" + g.fixture.Pfad("weg#1.udl") + "\rnicht gefunden!");
        EXPECT_FALSE(g.dm.StammdatenGelesen());
    }
    {
        // The key-table file missing: the dialog, empty key tables, still success.
        tSkriptPresenter presenter;
        g.fixture.Konfiguriere(g.dat);
        ASSERT_TRUE(QFile::remove(g.fixture.Keytabs()));
        EXPECT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
        ASSERT_EQ(presenter.Meldungen().size(), 1);
        EXPECT_EQ(presenter.Letzte().Titel, "VarnikIntern-Datenbank öffnen");
        EXPECT_TRUE(g.dat.slNoten.isEmpty());
        EXPECT_TRUE(g.dat.dicPO_Optionen.isEmpty());
        EXPECT_FALSE(g.dat.dicSchueler.isEmpty());
    }
}

TEST(Stammdaten, LeserFehlerMitDerTabellenUeberschrift)
{
    // Each table without a column its reader needs: the reader's caption, the
    // rows before kept, the next reader still runs.
    const struct
    {
        const char* sql;
        const char* caption;
    } faelle[] = {
        {"ALTER TABLE K_Lehrer DROP COLUMN Handy", "Fehler beim Zugriff auf die Tabelle K_Lehrer"},
        {"ALTER TABLE Schueler DROP COLUMN OrtAbk", "Fehler beim Zugriff auf die Tabelle Schueler"},
        {"ALTER TABLE EigeneSchule_Faecher DROP COLUMN Zeugnisbez",
         "Fehler beim Zugriff auf die Tabelle EigeneSchule_Faecher"},
        {"ALTER TABLE Versetzung DROP COLUMN VKlasse", "Fehler beim Zugriff auf die Tabelle Versetzung"},
        {"ALTER TABLE Kurse DROP COLUMN Fortschreibungsart", "Fehler beim Zugriff auf die Tabelle Kurse"},
        {"ALTER TABLE EigeneSchule_Jahrgaenge DROP COLUMN SekStufe", "Fehler beim Zugriff auf die Tabelle Jahrgaenge"},
    };
    for (const auto& f : faelle) {
        tSkriptPresenter presenter;
        tGeoeffnet g({f.sql});
        EXPECT_TRUE(g.dm.OpenDBVarnik(g.dat, false)) << f.sql;
        ASSERT_EQ(presenter.Meldungen().size(), 1) << f.sql;
        EXPECT_EQ(presenter.Letzte().Anweisung, f.caption);
        EXPECT_EQ(presenter.Letzte().AnzeigeInhalt.left(16), "Fehlermeldung:\r\r");
        EXPECT_FALSE(g.dat.slNoten.isEmpty()) << f.sql;
    }
    // Key tables: the internal database without the columns.
    const struct
    {
        const char* sql;
        const char* caption;
    } intern[] = {
        {"ALTER TABLE K_SchulNote DROP COLUMN Zeugnisnotenbez", "Fehler beim Zugriff auf die Tabelle Schulnoten"},
        {"ALTER TABLE PruefOrd_Optionen DROP COLUMN OP_Name", "Fehler beim Zugriff auf die Tabelle PruefOrd_Optionen"},
    };
    for (const auto& f : intern) {
        tSkriptPresenter presenter;
        tGeoeffnet g;
        ASSERT_TRUE(FuehreSqlAus(g.fixture.Keytabs(), f.sql));
        EXPECT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
        ASSERT_EQ(presenter.Meldungen().size(), 1) << f.sql;
        EXPECT_EQ(presenter.Letzte().Anweisung, f.caption);
    }
}

TEST(Stammdaten, AbteilungenMitIhrenKlassen)
{
    tSkriptPresenter presenter;
    tGeoeffnet g;
    ASSERT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
    ASSERT_TRUE(LiesAbteilungen(g.dm, g.dat.dicAbteilungen));
    EXPECT_EQ(g.dat.dicAbteilungen.keys(), QList<int>({1, 2}));
    EXPECT_EQ(g.dat.dicAbteilungen[1].Klassen, "08a;10a;");
    EXPECT_EQ(g.dat.dicAbteilungen[1].AbteilungsLeitung, "BER");
    EXPECT_EQ(g.dat.dicAbteilungen[2].Klassen, "EF;");

    ASSERT_TRUE(FuehreSqlAus(g.fixture.Datenbank(), "ALTER TABLE EigeneSchule_Abteilungen DROP COLUMN EMail"));
    g.dm.CloseDBVarnik();
    ASSERT_TRUE(g.dm.VerbindeVarnikDB(g.dat.AdminDaten.VarnikZugriff, false));
    EXPECT_FALSE(LiesAbteilungen(g.dm, g.dat.dicAbteilungen));
    EXPECT_EQ(presenter.Letzte().Anweisung, "Fehler bei Datenbankabfrage");
}

TEST(Stammdaten, SchullogoUndLehrerAuchUnsichtbare)
{
    tSkriptPresenter presenter;
    tGeoeffnet g({"UPDATE EigeneSchule SET SchulLogo = X'89504E470D0A1A0A'"});
    ASSERT_TRUE(g.dm.VerbindeVarnikDB(g.dat.AdminDaten.VarnikZugriff, false));
    QByteArray logo;
    ASSERT_TRUE(LiesSchulLogo(g.dm, logo));
    EXPECT_EQ(logo, QByteArray("\x89PNG\r\n\x1a\n"));
    {
        tGeoeffnet ohne({"ALTER TABLE EigeneSchule DROP COLUMN SchulLogo"});
        ASSERT_TRUE(ohne.dm.VerbindeVarnikDB(ohne.dat.AdminDaten.VarnikZugriff, false));
        QByteArray bleibt("alt");
        EXPECT_FALSE(LiesSchulLogo(ohne.dm, bleibt));
        EXPECT_EQ(bleibt, "alt");
        ASSERT_EQ(presenter.Meldungen().size(), 1);
        EXPECT_EQ(presenter.Letzte().Anweisung, "Schullogo konnte nicht gelesen werden");
    }
    tLehrerListe alle;
    ASSERT_TRUE(LiesLehrer(g.dm, alle, false));
    EXPECT_EQ(alle.keys(), QList<int>({1, 2, 3}));
    EXPECT_FALSE(alle[3].Sichtbar);
}

TEST(Stammdaten, KurzesDatum)
{
    const struct
    {
        const char* ein;
        const char* aus;
    } faelle[] = {{"1.2.2010", "01.02.2010"}, {"01.02.2010", "01.02.2010"}, {"31.2.2010", "31.2.2010"}, {"", ""},
                  {"2010", "2010"},           {"2010-02-01", "2010-02-01"}};
    for (const auto& f : faelle)
        EXPECT_EQ(KurzesDatum(f.ein), f.aus) << f.ein;
}

TEST(Stammdaten, SanduhrNurWaehrendDesOeffnens)
{
    tSkriptPresenter presenter;
    tZaehlendeWarteAnzeige sanduhr;
    const tEingesetzt<tWarteAnzeige> eingesetzt(WarteAnzeige(), sanduhr);
    tGeoeffnet g;
    ASSERT_TRUE(g.dm.OpenDBVarnik(g.dat, false));
    EXPECT_EQ(sanduhr.Beginn, 1);
    EXPECT_EQ(sanduhr.Ende, 1);
    // Not configured: the message without the hourglass.
    g.dat.AdminDaten.VarnikZugriff.DBDateiname.clear();
    EXPECT_FALSE(g.dm.OpenDBVarnik(g.dat, false));
    EXPECT_EQ(sanduhr.Beginn, 1);
    // A refused opening takes it away again as well.
    g.dat.AdminDaten.VarnikZugriff.DBDateiname = g.fixture.Pfad("kaputt.udl");
    SchreibeDatenlink(g.dat.AdminDaten.VarnikZugriff.DBDateiname, "Provider=Unbekannt");
    EXPECT_FALSE(g.dm.OpenDBVarnik(g.dat, false));
    EXPECT_EQ(sanduhr.Beginn, 2);
    EXPECT_EQ(sanduhr.Ende, 2);
}
