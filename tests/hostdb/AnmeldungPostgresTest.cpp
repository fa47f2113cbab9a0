#include "DemoAnmeldung.h"
#include "HostFixture.h"
#include "hostdb/Verbindungstext.h"
#include "support/PostgresTestServer.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo school on the test run's server, through an MSDASQL data-link file.
QString PostgresDatenlink(const QTemporaryDir& Ordner)
{
    tVerbindungstext t;
    t.Setze("Provider", "MSDASQL.1");
    t.Setze("Extended Properties", PostgresOdbcString());
    const QString datei = Ordner.filePath("VarnikPG.udl");
    SchreibeDatenlink(datei, t.Text());
    return datei;
}

class AnmeldungPostgres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (PostgresOdbcString().isEmpty())
            GTEST_SKIP() << PostgresFehltText();
        ASSERT_TRUE(QSqlDatabase::isDriverAvailable("QODBC")) << "Qt-ODBC-Treiber fehlt";
    }
    QTemporaryDir m_ordner;
};

// What each demo user gets, logging in with his name in lower case.
QStringList Rechte(tDemoAnmeldung& A)
{
    QStringList ergebnis;
    for (const char* name : {"admin", "ovk", "Brg", "wil", "kra", "sen", "mei", "lor"}) {
        A.Presenter.Leeren();
        if (!A.MeldeAn(name))
            return ergebnis << QString("Anmeldung fehlgeschlagen: ") + name;
        const tQZ4Dat& d = A.Dat();
        ergebnis << d.BenutzerDaten.B_LoginName + ": " + d.BenutzerDaten.B_AbtKlassen << d.slUserLernabschnitte
                 << d.slUserLAKlassen << QString::number(A.Presenter.Meldungen().size());
    }
    return ergebnis;
}

} // namespace

TEST_F(AnmeldungPostgres, NameInJederSchreibweiseUndDieselbenRechteWieSQLite)
{
    QStringList ausPostgres;
    {
        tDemoAnmeldung pg(PostgresDatenlink(m_ordner));
        ASSERT_TRUE(pg.Demo.Ok);
        int code = 1;
        ASSERT_TRUE(pg.Anmeldung.PruefeAnmeldung("ADMIN", kDemoPasswort, code, false, false));
        EXPECT_EQ(code, 0);
        EXPECT_EQ(pg.Dat().BenutzerDaten.B_LoginName, "Admin");
        EXPECT_TRUE(pg.Dat().BenutzerDaten.B_VarnikAdmin);
        EXPECT_FALSE(pg.Anmeldung.PruefeAnmeldung("admin", "falsch", code, false, false));
        EXPECT_EQ(code, -2);
        EXPECT_FALSE(pg.Anmeldung.PruefeAnmeldung("niemand", kDemoPasswort, code, false, false));
        EXPECT_EQ(code, -1);
        EXPECT_TRUE(pg.Anmeldung.PruefeAnmeldung("prakt", "", code, false, false));
        ausPostgres = Rechte(pg);
    }
    tDemoAnmeldung sqlite(DemoHostPfad("Varnik.udl"));
    ASSERT_TRUE(sqlite.Demo.Ok);
    const QStringList ausSQLite = Rechte(sqlite);
    EXPECT_GT(ausSQLite.size(), 40);
    EXPECT_EQ(ausPostgres, ausSQLite);
}
