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
    explicit tOdbcTreiber(const QStringList& Treiber)
    {
        m_alt = qgetenv("ODBCSYSINI");
        QFile f(m_ordner.filePath("odbcinst.ini"));
        if (f.open(QIODevice::WriteOnly))
            for (const QString& t : Treiber)
                f.write(("[" + t + "]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/lib" + t + ".so\n\n").toUtf8());
        qputenv("ODBCSYSINI", m_ordner.path().toUtf8());
    }
    ~tOdbcTreiber() { qputenv("ODBCSYSINI", m_alt); }

private:
    QTemporaryDir m_ordner;
    QByteArray m_alt;
};

void schreibe(const QString& Datei, const QByteArray& Inhalt)
{
    QFile f(Datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Inhalt);
}

} // namespace

TEST(ProviderZuordnung, SQLiteNachInhaltWelcherProviderUndWelcheEndungAuchImmer)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(FuehreSqlAus(ordner.filePath("Varnik.mdb"), "CREATE TABLE t (x INTEGER)"));
    QDir(ordner.path()).mkpath("KeyTabs");
    ASSERT_TRUE(FuehreSqlAus(ordner.filePath("KeyTabs/varnikintern.mdb"), "CREATE TABLE t (x INTEGER)"));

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
        EXPECT_EQ(z.Optionen,
                  f.nurLesen ? "QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY" : "QSQLITE_BUSY_TIMEOUT=5000");
    }
}

TEST(ProviderZuordnung, OdbcUeberMsdasql)
{
    if (!QSqlDatabase::isDriverAvailable("QODBC"))
        GTEST_SKIP() << "Qt-ODBC-Treiber nicht installiert";
    const struct
    {
        const char* name;
        const char* cs;
        const char* datenbank;
        const char* benutzer;
        const char* passwort;
    } faelle[] = {
        {"Treiberangabe, Benutzer leer",
         "Provider=MSDASQL.1;Extended Properties=\"Driver={PostgreSQL Unicode};"
         "Server=db;Port=5432;Database=varnik\";User ID=;Password=;",
         "Driver={PostgreSQL Unicode};Server=db;Port=5432;Database=varnik;", "", ""},
        {"Treiberangabe mit Benutzer und Katalog",
         "Provider=MSDASQL.1;Extended Properties=\"Driver={MariaDB "
         "Unicode};Server=db\";Initial Catalog=schule;User ID=lehrer;Password=a;b;",
         "Driver={MariaDB Unicode};Server=db;UID=lehrer;PWD=a;DATABASE=schule;", "", ""},
        {"Passwort mit Semikolon bleibt in Klammern",
         "Provider=MSDASQL;Extended Properties=\"Driver=X;Server=db\";"
         "User ID=u;Password=\"p;SERVER=fremd\";",
         "Driver=X;Server=db;UID=u;PWD={p;SERVER=fremd};", "", ""},
        {"Datenquelle",
         "Provider=MSDASQL.1;Persist Security Info=False;Data Source=VarnikPG;User ID=lehrer;"
         "Password=\"g;eheim\";",
         "VarnikPG", "lehrer", "{g;eheim}"},
    };
    for (const auto& f : faelle) {
        const tQtZiel z = OrdneProviderZu(f.cs, "/schule", false);
        EXPECT_TRUE(z.Gueltig()) << f.name << ": " << z.Fehler.toStdString();
        EXPECT_EQ(z.Treiber, "QODBC") << f.name;
        EXPECT_EQ(z.Datenbankname, QString::fromUtf8(f.datenbank)) << f.name;
        EXPECT_EQ(z.Benutzer, f.benutzer) << f.name;
        EXPECT_EQ(z.Passwort, f.passwort) << f.name;
    }
}

TEST(ProviderZuordnung, SqlServerUeberFreeTdsUndAccessUeberMdbTools)
{
    if (!QSqlDatabase::isDriverAvailable("QODBC"))
        GTEST_SKIP() << "Qt-ODBC-Treiber nicht installiert";
    QTemporaryDir ordner;
    schreibe(ordner.filePath("Varnik.mdb"), QByteArray(4, '\0') + "Standard Jet DB" + QByteArray(100, '\0'));
    const QString sqlServer = "Provider=SQLOLEDB.1;Data Source=srv.schule,1500;Initial Catalog=varnik;User "
                              "ID=sa;Password=\"g;e\";";
    const QString access = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + ordner.filePath("Varnik.mdb") + ";";
    {
        const tOdbcTreiber treiber({"FreeTDS", "MDBTools"});
        const tQtZiel s = OrdneProviderZu(sqlServer, {}, false);
        EXPECT_EQ(s.Datenbankname, "Driver=FreeTDS;Server=srv.schule;Port=1500;Database=varnik;UID=sa;PWD={g;e};"
                                   "TDS_Version=7.4;ClientCharset=UTF-8;");
        const tQtZiel instanz = OrdneProviderZu("Provider=SQLNCLI11;Data Source=srv\\VARNIK;", {}, false);
        EXPECT_TRUE(instanz.Datenbankname.startsWith("Driver=FreeTDS;Server=srv\\VARNIK;Database=;"))
            << instanz.Datenbankname.toStdString();
        const tQtZiel a = OrdneProviderZu(access, {}, false);
        EXPECT_EQ(a.Datenbankname, "Driver=MDBTools;DBQ=" + ordner.filePath("Varnik.mdb") + ";");
        EXPECT_TRUE(a.NurLesen);
        EXPECT_TRUE(a.Beschreibung().endsWith("[nur lesen]"));
        EXPECT_FALSE(s.Beschreibung().contains("g;e")) << s.Beschreibung().toStdString();
    }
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
    EXPECT_FALSE(QFile::exists(ordner.filePath("fehlt.db3")));
}
