/*
 * Checks how TDMQZ4 opens the host's and the internal database, puts statements together and runs
 * them. The tests work on a fixture's SQLite file in two forms: the file form, reached through a
 * data-link file, and the central form, where a connection string is handed over and statements
 * are limited to one school owner. A query from CreateQry goes into OpenQry, which assembles the
 * text, binds the values and leaves the rows to be read with Naechste. Failures come back as
 * false, and the scripted presenter collects the messages that the tests count and compare.
 */
#include "hostdb/DMQZ4.h"
#include "HostFixture.h"
#include "app/start/ModulStartParameter.h"
#include "hostdb/DatenbankFehler.h"
#include "support/SkriptPresenter.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The constructor merely fills in the access data. The connection is made by Oeffne, so a test can
// change dat before that.
struct tOffeneDatenbank
{
    tHostFixture fixture;
    tQZ4Dat dat;
    TDMQZ4 dm;

    tOffeneDatenbank() { fixture.Konfiguriere(dat); }
    bool Oeffne() { return dm.VerbindeVarnikDB(dat.AdminDaten.VarnikZugriff, false); }
};

// The central form on the same file: a connection string handed over, the
// school owner of the logged-in school.
tVarnikZugriff zentral(const tHostFixture& F)
{
    tVarnikZugriff z;
    z.ZugriffTyp = ztZentral;
    z.CS = "Provider=SQLite;Data Source=" + F.Datenbank();
    z.ZentralUser.SchulNr = "123456";
    // Text here, but the statements bind it as an integer.
    z.SchulNrEigner = "123456";
    return z;
}

} // namespace

TEST(DMQZ4, OeffnetDieDatenlinkDateiMitRelativerDatenquelle)
{
    tSkriptPresenter presenter;
    tOffeneDatenbank o;
    ASSERT_TRUE(o.fixture.Bereit());
    ASSERT_TRUE(o.Oeffne());
    EXPECT_TRUE(o.dm.IstVarnikDBOffen());
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
    const tVarnikZugriff& z = o.dat.AdminDaten.VarnikZugriff;
    // The link file names its source without a folder and the string keeps it so, with an empty
    // user and password added. VerbindeVarnikDB writes the string back into the record it was
    // given.
    EXPECT_EQ(z.CS, "Provider=SQLite;Data Source=Varnik.db3;User ID=;Password=;");
    EXPECT_FALSE(z.IstMDBDatei);
    EXPECT_EQ(o.dm.AktuellerZugriff().CS, z.CS);
    EXPECT_TRUE(o.dm.Tabellen().contains("Schueler"));
    EXPECT_FALSE(o.dm.Tabellen().contains("sqlite_master")); // no system tables in file mode

    // Lookup ignores case and returns the spelling of the database. An unknown name comes back
    // unchanged, so the result alone does not prove that the table exists.
    EXPECT_EQ(o.dm.GetDBTabellenname("schueler"), "Schueler");
    EXPECT_EQ(o.dm.GetDBTabellenname("gibtsnicht"), "gibtsnicht");
    // The whole name has to match: the beginning "K_Schul" is not enough for K_SchulNote.
    EXPECT_TRUE(o.dm.TabelleExistiert("k_schulnote"));
    EXPECT_FALSE(o.dm.TabelleExistiert("K_Schul"));

    o.dm.CloseDBVarnik();
    EXPECT_FALSE(o.dm.IstVarnikDBOffen());
}

TEST(DMQZ4, AccessArtMitSQLiteDateiUnterDemAccessNamen)
{
    tSkriptPresenter presenter;
    tOffeneDatenbank o;
    // The copy is still an SQLite database and merely carries an Access name. It has to open all
    // the same, although the connection string is built for Jet.
    ASSERT_TRUE(QFile::copy(o.fixture.Datenbank(), o.fixture.Pfad("Varnik.MDB")));
    tVarnikZugriff& z = o.dat.AdminDaten.VarnikZugriff;
    z.ZugriffTyp = ztMDB;
    z.DBDateiname = o.fixture.Pfad("Varnik.MDB");
    // Has to be set before opening, because the password becomes part of the connection string.
    o.dm.SetzeJetDatenbankPasswort("anders");
    ASSERT_TRUE(o.Oeffne());
    EXPECT_EQ(z.CS, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + z.DBDateiname +
                        ";Mode=ReadWrite;Persist Security Info=False;Jet OLEDB:Database Password=anders");
    EXPECT_TRUE(z.IstMDBDatei);
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
}

TEST(DMQZ4, MeldungenBeimOeffnen)
{
    tOffeneDatenbank o;
    QFile::remove(o.fixture.Pfad("leer.udl"));
    SchreibeDatenlink(o.fixture.Pfad("leer.udl"), "; keine Angabe");
    // A source without a folder is looked for beside the link file, so the message is expected to
    // name the full path in the fixture's folder.
    SchreibeDatenlink(o.fixture.Pfad("fremd.udl"), "Provider=SQLite;Data Source=fehlt.db3");
    // The first three cases fail on the files themselves and carry a title. The fourth gets as far
    // as the provider, whose refusal has none; the check of the silent run uses that empty title
    // to tell it apart.
    const struct
    {
        tVarnikZugriffTyp art;
        QString datei;
        QString titel, anweisung, inhalt;
    } faelle[] = {
        {ztUDL, o.fixture.Pfad("fehlt.udl"), "Varnik-Datenbank öffnen",
         "MS-Verknüpfungsdatei für Varnik-Datenbank nicht gefunden!", o.fixture.Pfad("fehlt.udl")},
        {ztUDL, o.fixture.Pfad("leer.udl"), "Varnik-Datenbank öffnen",
         "MS-Verknüpfungsdatei: Keine Provider-Information gefunden!", o.fixture.Pfad("leer.udl")},
        {ztMDB, o.fixture.Pfad("fehlt.mdb"), "Varnik-Datenbank öffnen", "Varnik-Datenbank nicht gefunden!",
         o.fixture.Pfad("fehlt.mdb")},
        {ztUDL, o.fixture.Pfad("fremd.udl"), "", "Varnik-Datenbank konnte nicht geöffnet werden",
         "Fehlermeldung:\r\rDie Datenbankdatei \"" + o.fixture.Pfad("fehlt.db3") + "\" wurde nicht gefunden."},
    };
    for (const auto& f : faelle) {
        // A presenter for each case, so that its message count starts at zero.
        tSkriptPresenter presenter;
        tVarnikZugriff z;
        z.ZugriffTyp = f.art;
        z.DBDateiname = f.datei;
        EXPECT_FALSE(o.dm.VerbindeVarnikDB(z, false));
        ASSERT_EQ(presenter.Meldungen().size(), 1) << f.anweisung.toStdString();
        const tMeldung& m = presenter.Letzte();
        EXPECT_EQ(m.Titel, f.titel);
        EXPECT_EQ(m.Anweisung, f.anweisung);
        EXPECT_EQ(m.AnzeigeInhalt, f.inhalt);
        EXPECT_EQ(m.Icon, miFehler);
        EXPECT_EQ(m.Buttons, MeldungsButton::OK);
        EXPECT_FALSE(o.dm.IstVarnikDBOffen());

        // Silent: only the refusal of the provider still shows.
        presenter.Leeren();
        EXPECT_FALSE(o.dm.VerbindeVarnikDB(z, true));
        EXPECT_EQ(presenter.Meldungen().size(), f.titel.isEmpty() ? 1 : 0) << f.anweisung.toStdString();
    }
}

TEST(DMQZ4, StelltAnweisungenZusammenDateiformUndZentralform)
{
    tSkriptPresenter presenter;
    tOffeneDatenbank o;
    ASSERT_TRUE(o.Oeffne());
    auto q = o.dm.CreateQry(1);
    EXPECT_TRUE(q->NurVorwaerts());

    // The bare word "sichtbar" stands for a whole condition and is written out. The parts are
    // joined by a line break and a space, which the comparison of the text includes.
    ASSERT_TRUE(o.dm.OpenQry("SELECT * FROM Versetzung", "sichtbar", "ORDER BY Klasse", true, *q));
    EXPECT_EQ(q->SQL(), "SELECT * FROM Versetzung\n WHERE Sichtbar = '+'\n ORDER BY Klasse");
    EXPECT_TRUE(q->Werte().isEmpty());
    ASSERT_TRUE(q->Naechste());
    EXPECT_EQ(q->Text("klasse"), "08a");

    // The same object changes to the central form, and the query made before goes on with the new
    // connection.
    tVarnikZugriff z = zentral(o.fixture);
    ASSERT_TRUE(o.dm.VerbindeVarnikDB(z, false));
    EXPECT_TRUE(o.dm.TabelleExistiert("sqlite_master")); // central mode lists system tables too
    ASSERT_TRUE(o.dm.OpenQry("SELECT * FROM Versetzung", "sichtbar", "ORDER BY Klasse", true, *q));
    // The owner's condition is added behind the caller's and before the ORDER BY, with a
    // placeholder instead of the number.
    EXPECT_EQ(q->SQL(), "SELECT * FROM Versetzung\n WHERE Sichtbar = '+'\n AND SchulnrEigner = ?\n ORDER BY Klasse");
    ASSERT_EQ(q->Werte().size(), 1);
    EXPECT_EQ(q->Werte().at(0).typeId(), QMetaType::LongLong); // bound as the integer it is
    EXPECT_EQ(q->Werte().at(0).toLongLong(), 123456);

    // Without a condition of the caller the owner's one has to bring its own WHERE. Passing false
    // leaves it out even in the central form, as K_SchulNote shows.
    ASSERT_TRUE(o.dm.OpenQry("SELECT * FROM EigeneSchule", "", "", true, *q));
    EXPECT_EQ(q->SQL(), "SELECT * FROM EigeneSchule\n WHERE SchulnrEigner = ?");
    ASSERT_TRUE(o.dm.OpenQry("SELECT * FROM K_SchulNote", "", "", false, *q));
    EXPECT_EQ(q->SQL(), "SELECT * FROM K_SchulNote");
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
}

TEST(DMQZ4, SchulnrEignerFiltertImZentralenModusFremdeSchulenHeraus)
{
    tSkriptPresenter presenter;
    // Row 900 has the same class as the fixture's row 102 but another owner, so the owner alone
    // decides which of the two is read.
    tHostFixture fixture({"INSERT INTO Versetzung (ID, Klasse, Sichtbar, SchulnrEigner) VALUES (900, '10a', '+', "
                          "654321)"});
    TDMQZ4 dm;
    tVarnikZugriff z = zentral(fixture);
    ASSERT_TRUE(dm.VerbindeVarnikDB(z, false));
    auto q = dm.CreateQry(1);
    // The caller's value belongs to the first placeholder; the owner's follows it, as its
    // condition does in the statement.
    ASSERT_TRUE(dm.OpenQry("SELECT * FROM Versetzung", "WHERE Klasse = ?", "", true, *q, {QString("10a")}));
    QList<int> ids;
    while (q->Naechste())
        ids.append(q->Int("ID"));
    EXPECT_EQ(ids, QList<int>({102}));
}

// A query kept for a loop runs its statement again with other values and
// reads what a new query reads, the school owner's value included; another
// statement in between is prepared anew, and so is the first after it.
TEST(DMQZ4, AnweisungErneutMitAnderenWerten)
{
    tSkriptPresenter presenter;
    tHostFixture fixture({"INSERT INTO Versetzung (ID, Klasse, Sichtbar, SchulnrEigner) VALUES (900, '10a', '+', "
                          "654321)"});
    TDMQZ4 dm;
    tVarnikZugriff z = zentral(fixture);
    ASSERT_TRUE(dm.VerbindeVarnikDB(z, false));
    // Reads the result to its end and returns the IDs, so that a kept query and a new one can be
    // compared by what they deliver.
    const auto ids = [&dm](tAbfrage& Q, const QString& Klasse) {
        EXPECT_TRUE(dm.OpenQry("SELECT * FROM Versetzung", "WHERE Klasse = ?", "ORDER BY ID", true, Q, {Klasse}));
        QList<int> gelesen;
        while (Q.Naechste())
            gelesen.append(Q.Int("ID"));
        return gelesen;
    };
    auto wieder = dm.CreateQry(1);
    wieder->SetzeWiederverwenden(true);
    // The values go from a hit to another class, back to the first and on to one without rows, so
    // that anything left over from the previous run would show.
    for (const QString& klasse : {QString("10a"), QString("05a"), QString("10a"), QString("gibt es nicht")})
        EXPECT_EQ(ids(*wieder, klasse), ids(*dm.CreateQry(1), klasse)) << klasse.toStdString();
    EXPECT_EQ(ids(*wieder, "10a"), QList<int>({102}));

    ASSERT_TRUE(dm.OpenQry("SELECT ID, Klasse FROM Versetzung", "", "ORDER BY ID", true, *wieder));
    int zeilen = 0;
    while (wieder->Naechste())
        ++zeilen;
    EXPECT_GT(zeilen, 1);
    EXPECT_EQ(ids(*wieder, "10a"), QList<int>({102}));
    // A statement that fails must not spoil the kept query for the one after it.
    EXPECT_FALSE(dm.OpenQry("SELECT * FROM GibtEsNicht", "", "", true, *wieder));
    EXPECT_EQ(ids(*wieder, "10a"), QList<int>({102}));
    EXPECT_EQ(presenter.Meldungen().size(), 1); // the missing table's
}

TEST(DMQZ4, KlassennameMitSqlBleibtEinWert)
{
    tSkriptPresenter presenter;
    tOffeneDatenbank o;
    ASSERT_TRUE(o.Oeffne());
    auto q = o.dm.CreateQry(1);
    // The value is bound, so its quotes are compared as plain characters and no class has that
    // name. Pasted into the text it would make the condition true for each row.
    ASSERT_TRUE(
        o.dm.OpenQry("SELECT * FROM Versetzung", "WHERE Klasse = ?", "", true, *q, {QString("10a' OR '1'='1")}));
    EXPECT_FALSE(q->Naechste());
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
}

TEST(DMQZ4, FehlerUndModi)
{
    tSkriptPresenter presenter;
    tOffeneDatenbank o;
    auto q = o.dm.CreateQry(1);
    // A closed connection answers false without a word.
    EXPECT_FALSE(o.dm.OpenQry("SELECT * FROM Versetzung", "", "", true, *q));
    EXPECT_TRUE(presenter.Meldungen().isEmpty());

    ASSERT_TRUE(o.Oeffne());
    q = o.dm.CreateQry(1);
    EXPECT_FALSE(o.dm.OpenQry("SELECT * FROM GibtEsNicht", "", "", true, *q));
    ASSERT_EQ(presenter.Meldungen().size(), 1);
    EXPECT_EQ(presenter.Letzte().Titel, "");
    EXPECT_EQ(presenter.Letzte().Anweisung, "Fehler bei Datenbankabfrage");
    // The rest of the text is the driver's wording, so the test looks for the start and the table
    // name alone.
    EXPECT_TRUE(presenter.Letzte().AnzeigeInhalt.startsWith("Fehlermeldung:\r\r"));
    EXPECT_TRUE(presenter.Letzte().AnzeigeInhalt.contains("GibtEsNicht"));
    EXPECT_EQ(presenter.Letzte().Icon, miFehler);

    // Mode 1 succeeds when a row was affected; any other mode fails.
    presenter.Leeren();
    // Row 101 exists and 999 does not. The second statement therefore runs without an error but
    // affects nothing, which gives false and no message. The values stand in the order of the
    // placeholders, first the statement's and then the condition's.
    EXPECT_TRUE(o.dm.OpenOrExecQry("UPDATE Versetzung SET Bezeichnung = ?", "WHERE ID = ?", "", true, 1, *q,
                                   {QString("neu"), 101}));
    EXPECT_FALSE(o.dm.OpenOrExecQry("UPDATE Versetzung SET Bezeichnung = ?", "WHERE ID = ?", "", true, 1, *q,
                                    {QString("neu"), 999}));
    EXPECT_FALSE(o.dm.OpenOrExecQry("SELECT * FROM Versetzung", "", "", true, 2, *q));
    EXPECT_TRUE(presenter.Meldungen().isEmpty());

    // A column the row lacks is the layer's error, raised by the accessor.
    ASSERT_TRUE(o.dm.OpenQry("SELECT ID FROM Versetzung", "", "", true, *q));
    ASSERT_TRUE(q->Naechste());
    EXPECT_THROW(q->Text("Klasse"), EDatenbankFehler);
}

TEST(DMQZ4, InterneDatenbankGrossKleinUndMeldungen)
{
    // One object serves the four blocks, while each block has its own presenter, so messages of
    // one do not count in the next.
    tOffeneDatenbank o;
    {
        tSkriptPresenter presenter;
        // The host names the folder "Keytabs" and the file "Varnikintern.mdb".
        EXPECT_TRUE(o.dm.VerbindeVarnikInternDB(o.fixture.Pfad("Keytabs/Varnikintern.mdb"), ""));
        // Found although the path asked for may differ in case from the one on disk; table names
        // are treated the same way.
        EXPECT_TRUE(o.dm.InternTabellen().contains("K_SchulNote"));
        EXPECT_EQ(o.dm.GetInternTabellenname("k_schulnote"), "K_SchulNote");
        o.dm.CloseDBVarnikIntern();
        EXPECT_TRUE(presenter.Meldungen().isEmpty());
    }
    {
        tSkriptPresenter presenter;
        const QString datei = o.fixture.Pfad("Ordner mit 'Quote'/varnikintern.mdb");
        EXPECT_FALSE(o.dm.VerbindeVarnikInternDB(datei, ""));
        ASSERT_EQ(presenter.Meldungen().size(), 1);
        const tMeldung& m = presenter.Letzte();
        EXPECT_EQ(m.Titel, "VarnikIntern-Datenbank öffnen");
        // Quotes in the path appear doubled in the message: 'Quote' in the folder name becomes
        // ''Quote''.
        EXPECT_EQ(m.Anweisung, "VarnikIntern-Datenbank '" + o.fixture.Pfad("Ordner mit ''Quote''/varnikintern.mdb") +
                                   "'nicht gefunden!");
        EXPECT_EQ(m.AnzeigeInhalt, "Kopieren Sie die Datei 'varnikintern.mdb' aus dem Varnik-Ordner \"\\KeyTabs\"\r\r"
                                   "in den Ordner  '" +
                                       o.fixture.Pfad("Ordner mit ''Quote''/") + "'");
        EXPECT_EQ(m.Icon, miFehler);
    }
    {
        tSkriptPresenter presenter;
        // Neither a file nor a connection string is given, which has a message of its own.
        EXPECT_FALSE(o.dm.VerbindeVarnikInternDB("", ""));
        ASSERT_EQ(presenter.Meldungen().size(), 1);
        EXPECT_EQ(presenter.Letzte().Anweisung, "VarnikIntern-Datenbank kann nicht geöffnet öffnen");
        EXPECT_EQ(presenter.Letzte().Icon, miFehler);
    }
    {
        tSkriptPresenter presenter;
        // With a connection string the empty file name does not matter; the unknown provider is
        // what fails.
        EXPECT_FALSE(o.dm.VerbindeVarnikInternDB("", "Provider=Unbekannt.1;Data Source=x"));
        ASSERT_EQ(presenter.Meldungen().size(), 1);
        EXPECT_EQ(presenter.Letzte().Anweisung, "VarnikIntern-Datenbank konnte nicht geöffnet werden");
        EXPECT_EQ(presenter.Letzte().AnzeigeInhalt,
                  "Fehlermeldung:\r\rProvider \"Unbekannt.1\" wird unter Linux nicht unterstützt.");
    }
}

TEST(DMQZ4, ImLogNurMaskierteVerbindungen)
{
    tSkriptPresenter presenter;
    tOffeneDatenbank o;
    const QString log = o.fixture.Pfad("qz4.log");
    // The old name is kept and put back before the assertions, so a failing one cannot leave later
    // tests writing to this file.
    const QString alt = std::exchange(ModulStartParameter().LogFN, log);
    tVarnikZugriff& z = o.dat.AdminDaten.VarnikZugriff;
    // One password comes from the access record, the other below sits inside the nested Extended
    // Properties. Both begin with "Geheim", so one search of the log covers them.
    z.DBUser = {"lehrer", "Geheim#1"};
    EXPECT_TRUE(o.Oeffne());
    SchreibeDatenlink(o.fixture.Pfad("server.udl"),
                      "Provider=MSDASQL.1;Extended Properties=\"Driver={PostgreSQL Unicode};Server=127.0.0.1;"
                      "Port=1;Database=varnik;PWD=Geheim#2\"");
    z.DBDateiname = o.fixture.Pfad("server.udl");
    // No server is expected on port 1. The attempt is made for its line in the log.
    EXPECT_FALSE(o.dm.VerbindeVarnikDB(z, true));
    ModulStartParameter().LogFN = alt;

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(f.readAll());
    EXPECT_TRUE(text.contains("Datenbank öffnen: QSQLITE: " + o.fixture.Datenbank())) << text.toStdString();
    EXPECT_FALSE(text.contains("Geheim")) << text.toStdString();
}
