/*
 * Checks how an OLE DB connection string becomes a Qt SQL target, with driver, database name,
 * server, port, login and options, or else an error text for the user. Each test passes a string,
 * a base folder and a read-only flag to OrdneProviderZu and compares the returned tQtZiel; no
 * target is opened here. The result depends on the surroundings, so the tests build these first:
 * database files in temporary folders, and lists of ODBC drivers and data sources reached through
 * ODBCSYSINI and ODBCINI. Those variables belong to the whole process, so tests that set them must
 * not overlap in one process.
 */
#include "hostdb/ProviderZuordnung.h"
#include "HostFixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// unixODBC's driver list for the test: which drivers count as installed.
class tOdbcTreiber
{
public:
    // Writes one section for each name into an odbcinst.ini of its own and points unixODBC at that
    // folder, so the machine's own list does not decide the result. The list counts only while the
    // object lives, so a test must hold it in a named variable; a temporary would be gone before
    // the first lookup. An empty list means that no driver is installed.
    explicit tOdbcTreiber(const QStringList& Treiber)
    {
        // Must be read before qputenv below replaces it, since the destructor needs the earlier
        // value.
        m_alt = qgetenv("ODBCSYSINI");
        // The file object closes at the end of the constructor, so the list is complete on disk
        // before a test can look at it.
        QFile f(m_ordner.filePath("odbcinst.ini"));
        if (f.open(QIODevice::WriteOnly))
            for (const QString& t : Treiber)
                f.write(("[" + t + "]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/lib" + t + ".so\n\n").toUtf8());
        qputenv("ODBCSYSINI", m_ordner.path().toUtf8());
    }
    // Runs before the members are destroyed, so the variable no longer names the folder when
    // QTemporaryDir deletes it.
    ~tOdbcTreiber() { qputenv("ODBCSYSINI", m_alt); }

private:
    QTemporaryDir m_ordner;
    QByteArray m_alt;
};

// ASSERT_TRUE needs a function returning void and leaves only this helper: after a failed open the
// calling test is marked as failed but runs on.
void schreibe(const QString& Datei, const QByteArray& Inhalt)
{
    QFile f(Datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Inhalt);
}

} // namespace

// The content of the file decides, not the provider or the ending: Jet, SQLite and MSDASQL strings
// that name an SQLite file called .mdb are all expected to give QSQLITE.
TEST(ProviderZuordnung, SQLiteNachInhaltWelcherProviderUndWelcheEndungAuchImmer)
{
    QTemporaryDir ordner;
    // The table matters: SQLite writes its file header with the first change, and an empty file
    // would have no content to be recognised by.
    ASSERT_TRUE(FuehreSqlAus(ordner.filePath("Varnik.mdb"), "CREATE TABLE t (x INTEGER)"));
    // SQLite creates missing files but not missing folders, so KeyTabs has to exist first.
    QDir(ordner.path()).mkpath("KeyTabs");
    ASSERT_TRUE(FuehreSqlAus(ordner.filePath("KeyTabs/varnikintern.mdb"), "CREATE TABLE t (x INTEGER)"));

    // The data sources are relative and must come back joined to the base folder, so
    // "KeyTabs/varnikintern.mdb" is expected below the temporary folder. Only the middle row asks
    // for read-only access.
    const struct
    {
        const char* cs;
        const char* datei;
        bool nurLesen;
    } faelle[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Varnik.mdb;Jet OLEDB:Database Password=pelzon", "Varnik.mdb",
         false},
        {"Provider=SQLite;Data Source=KeyTabs/varnikintern.mdb", "KeyTabs/varnikintern.mdb", true},
        {"Provider=MSDASQL.1;Data Source=Varnik.mdb", "Varnik.mdb", false},
    };
    for (const auto& f : faelle) {
        const tQtZiel z = OrdneProviderZu(f.cs, ordner.path(), f.nurLesen);
        EXPECT_TRUE(z.Gueltig()) << z.Fehler.toStdString();
        EXPECT_EQ(z.Treiber, "QSQLITE");
        EXPECT_EQ(z.Datenbankname, ordner.filePath(f.datei));
        // The busy timeout, in milliseconds, is set in both modes; read-only access adds its
        // option after a semicolon.
        EXPECT_EQ(z.Optionen,
                  f.nurLesen ? "QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY" : "QSQLITE_BUSY_TIMEOUT=5000");
    }
}

// Each server through the driver made for it; the credentials of the data-link
// file survive the empty "User ID=;Password=;" the host appends.
TEST(ProviderZuordnung, MsdasqlJeServerDerPassendeTreiber)
{
    // The table below expects each of these three Qt drivers in at least one row, so the test
    // needs them all.
    if (!QSqlDatabase::isDriverAvailable("QODBC") || !QSqlDatabase::isDriverAvailable("QPSQL") ||
        !QSqlDatabase::isDriverAvailable("QMYSQL"))
        GTEST_SKIP() << "Qt-SQL-Treiber für ODBC, PostgreSQL oder MySQL nicht installiert";
    const tOdbcTreiber treiber({"PostgreSQL Unicode", "MariaDB Unicode", "Eigener"});
    // A port of -1 is Qt's value for "not given". A filled login outside the Extended Properties
    // wins over the one inside, so "konfig" beats "datei", while an empty one replaces nothing.
    // Braces or quotes keep a semicolon within a value: {a;b} reaches QMYSQL as a;b, and
    // "p;SERVER=f" goes to ODBC as {p;SERVER=f}, since without braces SERVER=f would be read as a
    // setting. With a driver named, the ODBC login sits in the connection string and the login
    // fields stay empty; with a data source name it stays in those fields.
    const struct
    {
        const char* name;
        const char* cs;
        const char* treiber;
        const char* datenbank;
        const char* server;
        int port;
        const char* benutzer;
        const char* passwort;
        const char* optionen;
    } faelle[] = {
        {"PostgreSQL, Anmeldung der Datei vor dem leeren Anhang",
         "Provider=MSDASQL.1;User ID=lehrer;Password=geheim;Extended Properties=\"Driver={PostgreSQL Unicode};"
         "Server=db;Port=5432;Database=varnik;SSLmode=require\";User ID=;Password=;",
         "QPSQL", "varnik", "db", 5432, "lehrer", "geheim", "sslmode=require"},
        {"MariaDB, Anmeldung in den Extended Properties",
         "Provider=MSDASQL.1;Extended Properties=\"Driver={MariaDB Unicode};Server=db;Port=3307;Database=varnik;"
         "UID=lehrer;PWD={a;b};CHARSET=utf8mb4;SSLCA=/etc/ssl/ca.pem\";User ID=;Password=;",
         "QMYSQL", "varnik", "db", 3307, "lehrer", "a;b", "SSL_CA=/etc/ssl/ca.pem"},
        {"Datenbankbenutzer der Konfiguration vor dem der Datei",
         "Provider=MSDASQL.1;Extended Properties=\"Driver={MariaDB Unicode};Server=db;UID=datei;PWD=x\";"
         "Initial Catalog=schule;User ID=konfig;Password=y;",
         "QMYSQL", "schule", "db", -1, "konfig", "y", ""},
        {"MySQL-Treiber als Bibliothek",
         "Provider=MSDASQL.1;Extended Properties=\"Driver=/usr/lib/odbc/libmyodbc8w.so;Server=db;Database=v\";",
         "QMYSQL", "v", "db", -1, "", "", ""},
        {"anderer Treiber bleibt bei ODBC, ohne abschließendes Semikolon",
         "Provider=MSDASQL.1;Extended Properties=\"Driver={Eigener};Server=db\";User ID=u;Password=\"p;SERVER=f\";",
         "QODBC", "Driver=Eigener;Server=db;UID=u;PWD={p;SERVER=f}", "", -1, "", "", ""},
        {"unbekannte Datenquelle bleibt bei ODBC",
         "Provider=MSDASQL.1;Persist Security Info=False;Data Source=Unbekannt;User ID=lehrer;"
         "Password=\"g;eheim\";User ID=;Password=;",
         "QODBC", "Unbekannt", "", -1, "lehrer", "{g;eheim}", ""},
    };
    for (const auto& f : faelle) {
        const tQtZiel z = OrdneProviderZu(f.cs, "/schule", false);
        EXPECT_TRUE(z.Gueltig()) << f.name << ": " << z.Fehler.toStdString();
        EXPECT_EQ(z.Treiber, f.treiber) << f.name;
        EXPECT_EQ(z.Datenbankname, QString::fromUtf8(f.datenbank)) << f.name;
        EXPECT_EQ(z.Server, f.server) << f.name;
        EXPECT_EQ(z.Port, f.port) << f.name;
        EXPECT_EQ(z.Benutzer, f.benutzer) << f.name;
        EXPECT_EQ(z.Passwort, f.passwort) << f.name;
        EXPECT_EQ(z.Optionen, f.optionen) << f.name;
        // The description is text for people to read, so the password must not appear in it.
        EXPECT_FALSE(z.Beschreibung().contains("geheim")) << z.Beschreibung().toStdString();
    }
}

// A DSN of odbc.ini: its entry says where the server is, the string may add the login.
TEST(ProviderZuordnung, DatenquelleAusOdbcIni)
{
    if (!QSqlDatabase::isDriverAvailable("QPSQL") || !QSqlDatabase::isDriverAvailable("QMYSQL"))
        GTEST_SKIP() << "Qt-SQL-Treiber für PostgreSQL oder MySQL nicht installiert";
    // The Driver entries in odbc.ini below refer to these names.
    const tOdbcTreiber treiber({"PostgreSQL Unicode", "MariaDB Unicode"});
    QTemporaryDir benutzer;
    // The two entries differ on purpose: spaces around the equals sign or none, Server or
    // Servername, and port and login only in the first. The comment line between them must not
    // hide the section that follows.
    schreibe(benutzer.filePath("odbc.ini"), "[VarnikMaria]\nDriver = MariaDB Unicode\nServer = maria.schule\n"
                                            "Port = 3306\nDatabase = varnik\nUser = dsn\nPassword = dsnpw\n"
                                            "; Kommentar\n[VarnikPG]\nDriver=PostgreSQL Unicode\n"
                                            "Servername=pg.schule\nDatabase=varnik\n");
    // The three targets are worked out while the variable points at the test's file, and nothing
    // before the restore can leave the test early. The checks come afterwards and need only the
    // returned values.
    const QByteArray alt = qgetenv("ODBCINI");
    qputenv("ODBCINI", benutzer.filePath("odbc.ini").toUtf8());
    const tQtZiel m = OrdneProviderZu("Provider=MSDASQL.1;Data Source=VarnikMaria;User ID=;Password=;", {}, false);
    const tQtZiel p = OrdneProviderZu("Provider=MSDASQL.1;Data Source=VarnikPG;User ID=lehrer;Password=pw;", {}, false);
    // DSN= inside the Extended Properties must lead to the same entry as Data Source, with UID and
    // PWD as the login.
    const tQtZiel e = OrdneProviderZu("Provider=MSDASQL.1;Extended Properties=\"DSN=VarnikPG;UID=x;PWD=y\"", {}, false);
    qputenv("ODBCINI", alt);
    EXPECT_EQ(m.Treiber, "QMYSQL");
    EXPECT_EQ(m.Server, "maria.schule");
    EXPECT_EQ(m.Port, 3306);
    EXPECT_EQ(m.Benutzer, "dsn");
    EXPECT_EQ(m.Passwort, "dsnpw");
    EXPECT_EQ(p.Treiber, "QPSQL");
    EXPECT_EQ(p.Server, "pg.schule");
    EXPECT_EQ(p.Datenbankname, "varnik");
    EXPECT_EQ(p.Benutzer, "lehrer");
    EXPECT_EQ(p.Passwort, "pw");
    EXPECT_EQ(e.Treiber, "QPSQL");
    EXPECT_EQ(e.Benutzer, "x");
    EXPECT_EQ(e.Passwort, "y");
}

// A missing ODBC driver is named with the package that brings it.
TEST(ProviderZuordnung, FehlenderOdbcTreiberNenntDasPaket)
{
    if (!QSqlDatabase::isDriverAvailable("QODBC"))
        GTEST_SKIP() << "Qt-ODBC-Treiber nicht installiert";
    // With an empty list both drivers count as missing even on a machine that has them.
    const tOdbcTreiber keine({});
    EXPECT_EQ(OrdneProviderZu("Provider=MSDASQL;Extended Properties=\"Driver={FreeTDS};Server=s\"", {}, false).Fehler,
              "Der ODBC-Treiber \"FreeTDS\" ist nicht installiert (Paket tdsodbc).");
    EXPECT_EQ(
        OrdneProviderZu("Provider=MSDASQL;Extended Properties=\"Driver={MDBTools};DBQ=/a.mdb\"", {}, false).Fehler,
        "Der ODBC-Treiber \"MDBTools\" ist nicht installiert (Paket odbc-mdbtools).");
    // A driver we know no package of is left to unixODBC's own message.
    EXPECT_TRUE(OrdneProviderZu("Provider=MSDASQL;Extended Properties=\"Driver={X};Server=s\"", {}, false).Gueltig());
}

TEST(ProviderZuordnung, SqlServerUeberFreeTdsUndAccessUeberMdbTools)
{
    if (!QSqlDatabase::isDriverAvailable("QODBC"))
        GTEST_SKIP() << "Qt-ODBC-Treiber nicht installiert";
    QTemporaryDir ordner;
    // A stub with the Jet signature after four bytes is enough, because the file is only
    // recognised and not opened. The zeros are added as byte arrays since a plain literal would
    // end at the first one.
    schreibe(ordner.filePath("Varnik.mdb"), QByteArray(4, '\0') + "Standard Jet DB" + QByteArray(100, '\0'));
    // SQL Server strings put the port after a comma: "srv.schule,1500" has to become
    // Server=srv.schule;Port=1500.
    const QString sqlServer = "Provider=SQLOLEDB.1;Data Source=srv.schule,1500;Initial Catalog=varnik;User "
                              "ID=sa;Password=\"g;e\";";
    const QString access = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + ordner.filePath("Varnik.mdb") + ";";
    {
        const tOdbcTreiber treiber({"FreeTDS", "MDBTools"});
        const tQtZiel s = OrdneProviderZu(sqlServer, {}, false);
        EXPECT_EQ(s.Datenbankname, "Driver=FreeTDS;Server=srv.schule;Port=1500;Database=varnik;UID=sa;PWD={g;e};"
                                   "TDS_Version=7.4;ClientCharset=UTF-8");
        // The empty login the host appends leaves the file's own in place.
        EXPECT_EQ(OrdneProviderZu(sqlServer + "User ID=;Password=;", {}, false).Datenbankname, s.Datenbankname);
        // A named instance stays part of the server name. Without a port the Port entry is left
        // out, whereas a missing catalog leaves an empty Database entry.
        const tQtZiel instanz = OrdneProviderZu("Provider=SQLNCLI11;Data Source=srv\\VARNIK;", {}, false);
        EXPECT_TRUE(instanz.Datenbankname.startsWith("Driver=FreeTDS;Server=srv\\VARNIK;Database=;"))
            << instanz.Datenbankname.toStdString();
        const tQtZiel a = OrdneProviderZu(access, {}, false);
        EXPECT_EQ(a.Datenbankname, "Driver=MDBTools;DBQ=" + ordner.filePath("Varnik.mdb"));
        // The call asked for write access, yet the target is read-only, so a caller must go by
        // NurLesen in the result and not by the flag it passed.
        EXPECT_TRUE(a.NurLesen);
        EXPECT_TRUE(a.Beschreibung().endsWith("[nur lesen]"));
        EXPECT_FALSE(s.Beschreibung().contains("g;e")) << s.Beschreibung().toStdString();
    }
    // The same two strings as above, now without drivers, must fail with the name of the package
    // to install.
    const tOdbcTreiber keine({});
    EXPECT_EQ(OrdneProviderZu(sqlServer, {}, false).Fehler,
              "SQL-Server-Verbindungen benötigen den ODBC-Treiber FreeTDS (Paket tdsodbc).");
    EXPECT_EQ(OrdneProviderZu(access, {}, false).Fehler,
              "Access-Dateien benötigen den ODBC-Treiber MDBTools (Paket odbc-mdbtools).");
}

TEST(ProviderZuordnung, KlareFehlerStattEinerLeerenOderFalschenDatenbank)
{
    QTemporaryDir ordner;
    schreibe(ordner.filePath("kaputt.mdb"), "kein Datenbankinhalt");
    // The same broken file gives two messages, depending on whether the provider allows only
    // SQLite or Access as well. File messages name the full path, although the string holds a
    // relative one.
    const struct
    {
        QString cs;
        QString fehler;
    } faelle[] = {
        {"Provider=SQLite;Data Source=fehlt.db3",
         "Die Datenbankdatei \"" + ordner.filePath("fehlt.db3") + "\" wurde nicht gefunden."},
        {"Provider=SQLite;Data Source=kaputt.mdb",
         "Die Datei \"" + ordner.filePath("kaputt.mdb") + "\" ist keine SQLite-Datenbank."},
        {"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=kaputt.mdb",
         "Die Datei \"" + ordner.filePath("kaputt.mdb") + "\" ist weder eine Access- noch eine SQLite-Datenbank."},
        {"Provider=OraOLEDB.Oracle;Data Source=orcl",
         "Provider \"OraOLEDB.Oracle\" wird unter Linux nicht unterstützt."},
        {"Provider=MSDASQL.1;User ID=u",
         "Die MSDASQL-Verbindung nennt weder eine ODBC-Datenquelle (Data Source) noch eine Treiberangabe (Extended "
         "Properties)."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(OrdneProviderZu(f.cs, ordner.path(), false).Fehler, f.fehler) << f.cs.toStdString();
    // SQLite would create a missing file on opening, and the user would then work on an empty
    // database. The mapping has to report the gap without leaving a file behind.
    EXPECT_FALSE(QFile::exists(ordner.filePath("fehlt.db3")));
}
