/*
 * Runs the login against the demo school on PostgreSQL and MariaDB and compares the outcome with
 * SQLite. The fixture writes a data-link file for the server under test, Rechte logs in a row of
 * users and flattens their rights into one list, and the test expects the same list from both
 * databases.
 */
#include "DemoAnmeldung.h"
#include "HostFixture.h"
#include "hostdb/Verbindungstext.h"
#include "support/MariaDBTestServer.h"
#include "support/PostgresTestServer.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo school on each server of the test run, through an MSDASQL data-link file.
class AnmeldungServer : public ::testing::TestWithParam<tDemoHostKopie::tArt>
{
protected:
    void SetUp() override
    {
        const QString Provider = tDemoHostKopie::ServerProvider(GetParam());
        // No provider means this server is not available to the run; the test is skipped, not
        // failed.
        if (Provider.isEmpty())
            GTEST_SKIP() << (GetParam() == tDemoHostKopie::PostgreSQL ? PostgresFehltText() : MariaDBFehltText());
        m_datenlink = m_ordner.filePath("Varnik.udl");
        SchreibeDatenlink(m_datenlink, Provider);
    }
    QTemporaryDir m_ordner;
    QString m_datenlink;
};

INSTANTIATE_TEST_SUITE_P(Server, AnmeldungServer,
                         ::testing::Values(tDemoHostKopie::PostgreSQL, tDemoHostKopie::MariaDB),
                         [](const auto& Info) { return tDemoHostKopie::Name(Info.param); });

// What each demo user gets, logging in with his name in lower case.
QStringList Rechte(tDemoAnmeldung& A)
{
    QStringList ergebnis;
    for (const char* name : {"admin", "ovk", "Brg", "wil", "kra", "sen", "mei", "lor"}) {
        A.Presenter.Leeren();
        // Stops at the first failed login and names the user, so the comparison shows where the
        // lists part.
        if (!A.MeldeAn(name))
            return ergebnis << QString("Anmeldung fehlgeschlagen: ") + name;
        const tQZ4Dat& d = A.Dat();
        ergebnis << d.BenutzerDaten.B_LoginName + ": " + d.BenutzerDaten.B_AbtKlassen << d.slUserLernabschnitte
                 << d.slUserLAKlassen << QString::number(A.Presenter.Meldungen().size());
    }
    return ergebnis;
}

} // namespace

TEST_P(AnmeldungServer, NameInJederSchreibweiseUndDieselbenRechteWieSQLite)
{
    // Holds the list of whichever server the parameter names, MariaDB included. The block below
    // ends that server's session before SQLite is opened.
    QStringList ausPostgres;
    {
        tDemoAnmeldung pg(m_datenlink);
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
    // Guards against two equally poor lists: eight users give 16 entries from names and message
    // counts alone, so more than 40 means that sections and classes were read as well.
    EXPECT_GT(ausSQLite.size(), 40);
    EXPECT_EQ(ausPostgres, ausSQLite);
}
