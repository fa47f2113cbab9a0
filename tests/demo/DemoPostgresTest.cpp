#include "DemoKlassenTabelle.h"
#include "support/PostgresTestServer.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class DemoPostgres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString Cs = PostgresOdbcString();
        if (Cs.isEmpty())
            GTEST_SKIP() << PostgresFehltText();
        ASSERT_TRUE(QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) << "Qt-ODBC-Treiber fehlt";
        Db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("demopg"));
        Db.setDatabaseName(Cs);
        ASSERT_TRUE(Db.open()) << Db.lastError().text().toStdString();
    }
    void TearDown() override
    {
        if (Db.isValid())
            Db.close();
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("demopg"));
    }
    int Anzahl(const QString& Text, const QVariantList& Werte)
    {
        QSqlQuery Q(Db);
        EXPECT_TRUE(Q.prepare(Text)) << Q.lastError().text().toStdString();
        for (const QVariant& Wert : Werte)
            Q.addBindValue(Wert);
        EXPECT_TRUE(Q.exec()) << Q.lastError().text().toStdString();
        return Q.next() ? Q.value(0).toInt() : -1;
    }
    QSqlDatabase Db;
};

} // namespace

TEST_F(DemoPostgres, SchuelerDer10aImAktuellenAbschnitt)
{
    const auto Datei = DemoKlasseAusNotendatei(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"));
    EXPECT_EQ(Anzahl(QStringLiteral("SELECT COUNT(*) FROM SchuelerLernabschnittsdaten la JOIN Schueler s "
                                    "ON s.ID = la.Schueler_ID WHERE la.Jahr = ? AND la.Abschnitt = ? "
                                    "AND la.Klasse = ? AND s.Status IN (2, 6) AND s.Geloescht = ?"),
                     {2024, 2, QStringLiteral("10a"), QStringLiteral("-")}),
              Datei.size());
    EXPECT_EQ(DemoKlasseAusHost(Db, QStringLiteral("10a"), 2024, 2), Datei);
}

// The central form's school-owner condition keeps the other school's rows out.
TEST_F(DemoPostgres, SchultraegerBedingung)
{
    const QString Text = QStringLiteral("SELECT COUNT(*) FROM SchuelerLernabschnittsdaten "
                                        "WHERE Jahr = ? AND Abschnitt = ? AND Klasse = ? AND SchulnrEigner = ?");
    EXPECT_EQ(Anzahl(Text, {2024, 2, QStringLiteral("7R"), 187654}), 0);
    EXPECT_EQ(Anzahl(Text, {2024, 2, QStringLiteral("7R"), 187666}), 1);
}

// Both dialects hold the same school: every table has the same number of rows.
TEST_F(DemoPostgres, GleicheZeilenzahlWieSQLite)
{
    QSqlDatabase Lite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demolite"));
    Lite.setDatabaseName(QStringLiteral(QZ4_DEMO_HOST_DIR "/Varnik-Demo.db3"));
    ASSERT_TRUE(Lite.open());
    const QStringList Tabellen = Lite.tables();
    EXPECT_EQ(Tabellen.size(), 18);
    for (const QString& Tabelle : Tabellen) {
        QSqlQuery L(Lite);
        ASSERT_TRUE(L.exec(QStringLiteral("SELECT COUNT(*) FROM ") + Tabelle) && L.next());
        EXPECT_EQ(Anzahl(QStringLiteral("SELECT COUNT(*) FROM ") + Tabelle, {}), L.value(0).toInt())
            << Tabelle.toStdString();
    }
    Lite.close();
    Lite = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("demolite"));
}
