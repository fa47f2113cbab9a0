#include "DemoHostFixture.h"
#include "DemoHostKopie.h"
#include "HostFixture.h"
#include "StammdatenAbzug.h"
#include "hostdb/Verbindungstext.h"
#include "support/MariaDBTestServer.h"
#include "support/PostgresTestServer.h"
#include "support/SkriptPresenter.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace {

void vergleiche(const QStringList& Sqlite, const QStringList& Server)
{
    ASSERT_FALSE(Sqlite.isEmpty());
    for (qsizetype i = 0; i < std::min(Sqlite.size(), Server.size()); ++i)
        ASSERT_EQ(Sqlite.at(i).toStdString(), Server.at(i).toStdString()) << "erste Abweichung in Zeile " << i;
    EXPECT_EQ(Sqlite.size(), Server.size());
}

// A data-link file to a server through its ODBC driver registered under the
// name "Schulserver", which says nothing of the server, so the mapping leaves
// it on ODBC. ODBCSYSINI points to that driver list while the object lives.
class tOdbcUnterEigenemNamen
{
public:
    tOdbcUnterEigenemNamen(const QString& Bibliothek, const QString& Odbc, const QString& Benutzer = {},
                           const QString& Passwort = {})
        : m_alt(qgetenv("ODBCSYSINI"))
    {
        QFile ini(m_ordner.filePath("odbcinst.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(("[Schulserver]\nDriver = " + Bibliothek + "\n").toUtf8());
        ini.close();
        qputenv("ODBCSYSINI", m_ordner.path().toUtf8());
        tVerbindungstext odbc = tVerbindungstext::Lies(Odbc, tVerbindungstext::tStil::Odbc);
        odbc.Setze("Driver", "Schulserver");
        tVerbindungstext t;
        t.Setze("Provider", "MSDASQL.1");
        if (!Benutzer.isEmpty()) {
            t.Setze("User ID", Benutzer);
            t.Setze("Password", Passwort);
        }
        t.Setze("Extended Properties", odbc.Text());
        m_datenlink = m_ordner.filePath("odbc.udl");
        SchreibeDatenlink(m_datenlink, t.Text());
    }
    ~tOdbcUnterEigenemNamen() { qputenv("ODBCSYSINI", m_alt); }
    const QString& Datenlink() const { return m_datenlink; }

private:
    QTemporaryDir m_ordner;
    QByteArray m_alt;
    QString m_datenlink;
};

// The demo school on each server of the test run, in the MSDASQL form a school
// writes for it: PostgreSQL with the login inside the driver string, MariaDB
// with the login as the data-link file's User ID and Password.
class DemoServerHost : public ::testing::TestWithParam<tDemoHostKopie::tArt>
{
protected:
    void SetUp() override
    {
        m_provider = tDemoHostKopie::ServerProvider(GetParam());
        if (m_provider.isEmpty())
            GTEST_SKIP() << (GetParam() == tDemoHostKopie::PostgreSQL ? PostgresFehltText() : MariaDBFehltText());
    }
    QString Provider() const { return m_provider; }
    QString Datenlink()
    {
        const QString datei = m_ordner.filePath("Varnik.udl");
        SchreibeDatenlink(datei, Provider());
        return datei;
    }
    QString Treiber() const { return GetParam() == tDemoHostKopie::PostgreSQL ? "QPSQL" : "QMYSQL"; }

    QString m_provider;
    QTemporaryDir m_ordner;
};

INSTANTIATE_TEST_SUITE_P(Server, DemoServerHost, ::testing::Values(tDemoHostKopie::PostgreSQL, tDemoHostKopie::MariaDB),
                         [](const auto& Info) { return tDemoHostKopie::Name(Info.param); });

class DemoPostgresHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_odbc = PostgresOdbcString();
        if (m_odbc.isEmpty())
            GTEST_SKIP() << PostgresFehltText();
        ASSERT_TRUE(QSqlDatabase::isDriverAvailable("QODBC")) << "Qt-ODBC-Treiber fehlt";
    }

    // The MSDASQL form a school writes for a server without a DSN.
    QString Provider() const
    {
        tVerbindungstext t;
        t.Setze("Provider", "MSDASQL.1");
        t.Setze("Persist Security Info", "False");
        t.Setze("Extended Properties", m_odbc);
        return t.Text();
    }
    QString Datenlink()
    {
        const QString datei = m_ordner.filePath("VarnikPG.udl");
        SchreibeDatenlink(datei, Provider());
        return datei;
    }

    QString m_odbc;
    QTemporaryDir m_ordner;
};

} // namespace

TEST_P(DemoServerHost, DateiformGleicheStammdatenWieSQLite)
{
    tSkriptPresenter presenter;
    tDemoOeffnung sqlite(DemoHostPfad("Varnik.udl"));
    tDemoOeffnung server(Datenlink());
    ASSERT_TRUE(sqlite.Ok);
    ASSERT_TRUE(server.Ok) << presenter.Letzte().AnzeigeInhalt.toStdString();
    EXPECT_TRUE(presenter.Meldungen().isEmpty()) << presenter.Letzte().AnzeigeInhalt.toStdString();
    EXPECT_EQ(server.DM.Verbindung().driverName(), Treiber());
    // As the server spells it: PostgreSQL folds to lower case, MariaDB keeps the spelling.
    EXPECT_EQ(server.DM.GetDBTabellenname("schueler"),
              GetParam() == tDemoHostKopie::PostgreSQL ? "schueler" : "Schueler");
    // Only the connected database's tables: MariaDB's database "fremd" holds
    // lower-case namesakes the login may read.
    EXPECT_EQ(server.DM.Tabellen().size(), sqlite.DM.Tabellen().size()) << server.DM.Tabellen().join(' ').toStdString();
    EXPECT_EQ(server.DM.GetDBTabellenname("versetzung").toLower(), "versetzung");
    vergleiche(StammdatenAbzug(sqlite.Dat), StammdatenAbzug(server.Dat));
    EXPECT_EQ(sqlite.Logo, server.Logo);
}

// A driver whose name does not say which server it serves stays on ODBC: the
// same school through psqlODBC under a name of the school's own choosing.
TEST_F(DemoPostgresHost, UeberOdbcGleicheStammdatenWieSQLite)
{
    tSkriptPresenter presenter;
    tDemoOeffnung sqlite(DemoHostPfad("Varnik.udl"));
    std::optional<tDemoOeffnung> offen;
    {
        const tOdbcUnterEigenemNamen odbc("psqlodbcw.so", m_odbc);
        offen.emplace(odbc.Datenlink());
    }
    tDemoOeffnung& postgres = *offen;
    ASSERT_TRUE(postgres.Ok) << presenter.Letzte().AnzeigeInhalt.toStdString();
    EXPECT_EQ(postgres.DM.Verbindung().driverName(), "QODBC");
    vergleiche(StammdatenAbzug(sqlite.Dat), StammdatenAbzug(postgres.Dat));
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
}

TEST_P(DemoServerHost, ZentralformGleicheStammdatenWieSQLite)
{
    tSkriptPresenter presenter;
    for (const int eigner : {kDemoSchulNrEigner, kAndereSchulNrEigner}) {
        tDemoOeffnung sqlite("Provider=SQLite;Data Source=" + DemoHostPfad("Varnik-Demo.db3"), eigner);
        tDemoOeffnung server(Provider(), eigner);
        ASSERT_TRUE(sqlite.Ok);
        ASSERT_TRUE(server.Ok);
        EXPECT_EQ(server.Dat.VarnikDaten.SchulNrEigner, eigner);
        vergleiche(StammdatenAbzug(sqlite.Dat), StammdatenAbzug(server.Dat));
    }
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
}

TEST_P(DemoServerHost, KlassennameMitSqlFindetNichts)
{
    tSkriptPresenter presenter;
    tDemoOeffnung o(Provider(), kDemoSchulNrEigner);
    ASSERT_TRUE(o.Ok);
    auto q = o.DM.CreateQry(1);
    ASSERT_TRUE(o.DM.OpenQry("SELECT * FROM " + o.DM.GetDBTabellenname("Versetzung"), "WHERE Klasse = ?", "", true, *q,
                             {QString("10a' OR '1'='1")}));
    EXPECT_FALSE(q->Naechste());
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
}

TEST_F(DemoPostgresHost, FalschesPasswortMitDataSourceAendertDasZielNicht)
{
    tSkriptPresenter presenter;
    tVerbindungstext odbc = tVerbindungstext::Lies(m_odbc, tVerbindungstext::tStil::Odbc);
    odbc.Entferne("PWD");
    tVerbindungstext t;
    t.Setze("Provider", "MSDASQL.1");
    t.Setze("Extended Properties", odbc.Text());
    const QString datei = m_ordner.filePath("ohnepw.udl");
    SchreibeDatenlink(datei, t.Text());
    tQZ4Dat dat;
    dat.AdminDaten.VarnikZugriff.DBDateiname = datei;
    dat.AdminDaten.VarnikZugriff.DBUser = {odbc.Wert("UID"), "x;Data Source=" + DemoHostPfad("Varnik-Demo.db3")};
    TDMQZ4 dm;
    // The server trusts local logins, so the password does not matter; what
    // matters is that the target stays the server.
    ASSERT_TRUE(dm.OpenDBVarnik(dat, true));
    EXPECT_EQ(dm.Verbindung().driverName(), "QPSQL");
    EXPECT_EQ(dat.VarnikDaten.SchulNrEigner, kDemoSchulNrEigner);
}

TEST_F(DemoPostgresHost, DatenquelleMitBenutzerAusDerKonfiguration)
{
    // A DSN of the test's own unixODBC configuration, the login entered as
    // the database user; the driver list is the system's.
    const tVerbindungstext odbc = tVerbindungstext::Lies(m_odbc, tVerbindungstext::tStil::Odbc);
    QFile::copy("/etc/odbcinst.ini", m_ordner.filePath("odbcinst.ini"));
    QFile ini(m_ordner.filePath("odbc.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[VarnikPG]\nDriver = " + odbc.Wert("Driver") + "\nServername = " + odbc.Wert("Server") +
               "\nPort = " + odbc.Wert("Port") + "\nDatabase = " + odbc.Wert("Database") + "\n")
                  .toUtf8());
    ini.close();
    const QByteArray alt = qgetenv("ODBCSYSINI");
    qputenv("ODBCSYSINI", m_ordner.path().toUtf8());

    tSkriptPresenter presenter;
    const QString datei = m_ordner.filePath("dsn.udl");
    SchreibeDatenlink(datei, "Provider=MSDASQL.1;Persist Security Info=False;Data Source=VarnikPG");
    tQZ4Dat dat;
    dat.AdminDaten.VarnikZugriff.DBDateiname = datei;
    dat.AdminDaten.VarnikZugriff.DBUser = {odbc.Wert("UID"), odbc.Wert("PWD")};
    TDMQZ4 dm;
    const bool offen = dm.OpenDBVarnik(dat, false);
    qputenv("ODBCSYSINI", alt);
    ASSERT_TRUE(offen) << presenter.Letzte().AnzeigeInhalt.toStdString();
    EXPECT_EQ(dat.AdminDaten.VarnikZugriff.CS, "Provider=MSDASQL.1;Persist Security Info=False;Data "
                                               "Source=VarnikPG;User ID=" +
                                                   odbc.Wert("UID") + ";Password=" + odbc.Wert("PWD") + ";");
    EXPECT_EQ(dat.VarnikDaten.SchulNrEigner, kDemoSchulNrEigner);
    EXPECT_FALSE(dat.dicSchueler.isEmpty());
}

TEST_F(DemoPostgresHost, FelderUeberOdbcNullVorDerUmwandlung)
{
    tSkriptPresenter presenter;
    tDemoOeffnung o(Provider(), kDemoSchulNrEigner);
    ASSERT_TRUE(o.Ok);
    auto q = o.DM.CreateQry(1);
    ASSERT_TRUE(o.DM.OpenQry("SELECT CAST(NULL AS INTEGER) AS Leer, DATE '2008-02-01' AS Datum, "
                             "CAST(2.5 AS DOUBLE PRECISION) AS Stunden, '+' AS Sichtbar, CAST(NULL AS VARCHAR(5)) "
                             "AS LeererText, CAST(? AS INTEGER) AS Zahl",
                             "", "", false, *q, {42}));
    ASSERT_TRUE(q->Naechste());
    EXPECT_TRUE(q->IstNull("leer"));
    EXPECT_EQ(q->Int("Leer", -1), -1); // not the 0 the driver's typed NULL would read as
    EXPECT_EQ(q->Int("LEER"), 0);
    EXPECT_EQ(q->Text("Leer"), "");
    EXPECT_EQ(q->Zahl64("Leer"), -1);
    EXPECT_EQ(q->Text("Datum"), "01.02.2008");
    EXPECT_DOUBLE_EQ(q->Float("Stunden"), 2.5);
    EXPECT_EQ(q->Text("Stunden"), "2,5");
    EXPECT_TRUE(q->Flag("Sichtbar"));
    EXPECT_FALSE(q->Flag("LeererText"));
    EXPECT_EQ(q->Int("Zahl"), 42);
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
}

// MariaDB through its ODBC driver under a name of the school's own choosing,
// which stays on ODBC: the string connects although Qt 6.4 counts its NUL in,
// bound texts arrive without the NUL Qt counts into them, and only the
// connected database's tables are listed.
TEST(DemoMariaDBOdbc, LoginKlassenfilterUndTabellenUeberOdbc)
{
    if (MariaDBVerbindung().isEmpty())
        GTEST_SKIP() << MariaDBFehltText();
    if (!QSqlDatabase::isDriverAvailable("QODBC") || !QFile::exists("/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so"))
        GTEST_SKIP() << "ODBC-Treiber von MariaDB oder Qt nicht installiert";
    tSkriptPresenter presenter;
    tDemoOeffnung sqlite(DemoHostPfad("Varnik.udl"));
    std::optional<tDemoOeffnung> offen;
    {
        const tOdbcUnterEigenemNamen odbc("/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so", MariaDBVerbindung(),
                                          kMariaDBBenutzer, kMariaDBPasswort);
        offen.emplace(odbc.Datenlink());
    }
    tDemoOeffnung& server = *offen;
    ASSERT_TRUE(server.Ok) << presenter.Letzte().AnzeigeInhalt.toStdString();
    EXPECT_EQ(server.DM.Verbindung().driverName(), "QODBC");
    EXPECT_EQ(server.DM.Tabellen(), sqlite.DM.Tabellen());
    vergleiche(StammdatenAbzug(sqlite.Dat), StammdatenAbzug(server.Dat));

    const struct
    {
        const char* sql;
        QVariant wert;
        const char* anzahl;
    } faelle[] = {
        {"SELECT COUNT(*) AS n FROM Users WHERE UPPER(US_LoginName) = UPPER(?)", QString("admin"), "1"},
        {"SELECT COUNT(*) AS n FROM Versetzung WHERE Klasse = ?", QString("10a"), "1"},
        {"SELECT COUNT(*) AS n FROM Versetzung WHERE Klasse = ?", QString("10a' OR '1'='1"), "0"},
    };
    for (const auto& f : faelle) {
        auto q = server.DM.CreateQry(1);
        ASSERT_TRUE(server.DM.OpenQry(f.sql, "", "", false, *q, {f.wert}));
        ASSERT_TRUE(q->Naechste());
        EXPECT_EQ(q->Text("n"), f.anzahl) << f.sql << " / " << f.wert.toString().toStdString();
    }
    EXPECT_TRUE(presenter.Meldungen().isEmpty()) << presenter.Letzte().AnzeigeInhalt.toStdString();
}
