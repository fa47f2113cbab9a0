/*
 * Checks that the demo school in PostgreSQL, reached through Qt's ODBC driver, gives the same data
 * as the class file and the SQLite database. The fixture opens one named connection for a test,
 * and its helper runs counting queries on it; tests that need a further connection add it under a
 * name of their own. On release the queries and handles go first, then the name. Without a
 * connection string the tests are skipped, not failed.
 */
#include "DemoKlassenTabelle.h"
#include "support/PostgresTestServer.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

class DemoPostgres : public ::testing::Test
{
protected:
    // GTEST_SKIP and a failed ASSERT both leave SetUp early and keep the test body from running,
    // but TearDown still runs and must cope with a Db that was never set.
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
        // removeDatabase expects that no QSqlDatabase object still refers to the connection, so
        // the member is emptied first.
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("demopg"));
    }
    // Binds the values to the question marks in order and returns the first column of the first
    // row. A missing row gives -1, which no COUNT can return, so a failed query is not mistaken
    // for a count of 0. The checks are EXPECT because ASSERT needs a function returning void.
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
    // Only the owner number differs from the query above, so this 1 proves that the 0 comes from
    // the condition and not from a missing class.
    EXPECT_EQ(Anzahl(Text, {2024, 2, QStringLiteral("7R"), 187666}), 1);
}

// Both dialects hold the same school, value for value: SQLite keeps dates as German text
// (some as 1.2.2010), PostgreSQL as DATE; images arrive as the same bytes.
TEST_F(DemoPostgres, GleicherInhaltWieSQLite)
{
    QSqlDatabase Lite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demolite"));
    Lite.setDatabaseName(QStringLiteral(QZ4_DEMO_HOST_DIR "/Varnik-Demo.db3"));
    ASSERT_TRUE(Lite.open());
    // Brings a value of either database to one text form. SQLite's text 1.2.2010 parses as a date
    // and becomes 01.02.2010, the same text a PostgreSQL DATE gives; text that is no date passes
    // unchanged. NULL gets a mark of its own so that it differs from an empty text.
    const auto Text = [](const QVariant& Wert) {
        if (Wert.isNull())
            return QStringLiteral("<NULL>");
        if (Wert.typeId() == QMetaType::QDate)
            return Wert.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        if (Wert.typeId() == QMetaType::QByteArray)
            return QString::fromLatin1(Wert.toByteArray().toHex());
        // The default format drops trailing zeros: a Double 2.0 becomes 2 and so equals an integer
        // 2 from the other side.
        if (Wert.typeId() == QMetaType::Double)
            return QString::number(Wert.toDouble());
        const QDate Datum = QDate::fromString(Wert.toString(), QStringLiteral("d.M.yyyy"));
        return Datum.isValid() ? Datum.toString(QStringLiteral("dd.MM.yyyy")) : Wert.toString();
    };
    const QStringList Tabellen = Lite.tables();
    EXPECT_EQ(Tabellen.size(), 18);
    for (const QString& Tabelle : Tabellen) {
        SCOPED_TRACE(Tabelle.toStdString());
        // Rows are compared pairwise, so both sides need the same order.
        const QString Abfrage = QStringLiteral("SELECT * FROM ") + Tabelle + QStringLiteral(" ORDER BY 1");
        QSqlQuery L(Lite);
        QSqlQuery P(Db);
        L.setForwardOnly(true);
        P.setForwardOnly(true);
        ASSERT_TRUE(L.exec(Abfrage)) << L.lastError().text().toStdString();
        ASSERT_TRUE(P.exec(Abfrage)) << P.lastError().text().toStdString();
        int Zeilen = 0;
        while (L.next()) {
            ASSERT_TRUE(P.next()) << "Zeile " << Zeilen;
            ++Zeilen;
            ASSERT_EQ(P.record().count(), L.record().count());
            for (int Spalte = 0; Spalte < L.record().count(); ++Spalte) {
                // Looking the PostgreSQL value up by name allows another column order there; the
                // equal column counts rule out extra columns.
                const QString Name = L.record().fieldName(Spalte);
                ASSERT_EQ(Text(P.value(Name)), Text(L.value(Spalte))) << Name.toStdString() << " in Zeile " << Zeilen;
            }
        }
        // The loop stops at the last SQLite row, so a surplus PostgreSQL row shows only here.
        EXPECT_FALSE(P.next());
        // Two empty tables would compare as equal, so each must hold at least one row.
        EXPECT_GT(Zeilen, 0);
    }
    Lite.close();
    Lite = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("demolite"));
}

// A test that writes takes a copy of its own; the shared database stays as loaded.
TEST_F(DemoPostgres, EigeneDatenbankZumSchreiben)
{
    const QString Aktive = QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Klasse = ? AND Status = ?");
    const int Vorher = Anzahl(Aktive, {QStringLiteral("10a"), 2});
    QString Fehler;
    const QString Cs = PostgresEigeneDatenbank(QStringLiteral("demo_schreibtest"), &Fehler);
    ASSERT_FALSE(Cs.isEmpty()) << Fehler.toStdString();
    {
        QSqlDatabase Kopie = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("demokopie"));
        Kopie.setDatabaseName(Cs);
        ASSERT_TRUE(Kopie.open()) << Kopie.lastError().text().toStdString();
        QSqlQuery Q(Kopie);
        ASSERT_TRUE(Q.prepare(QStringLiteral("UPDATE Schueler SET Status = ? WHERE Klasse = ?")));
        Q.addBindValue(3);
        Q.addBindValue(QStringLiteral("10a"));
        ASSERT_TRUE(Q.exec()) << Q.lastError().text().toStdString();
        EXPECT_GE(Q.numRowsAffected(), 26);
        // The query holds on to the connection, so it is emptied before the close; Kopie itself
        // goes with the block, before the name is removed.
        Q = QSqlQuery();
        Kopie.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("demokopie"));
    EXPECT_EQ(Anzahl(Aktive, {QStringLiteral("10a"), 2}), Vorher);
    // Guards the comparison above: equal counts of 0, or of -1 after two failed queries, would
    // prove nothing.
    EXPECT_GE(Vorher, 26);
    EXPECT_TRUE(PostgresEigeneDatenbank(QStringLiteral("varnik"), &Fehler).isEmpty());
}

// The DSN a school writes into odbc.ini: Qt's ODBC driver takes the bare name, user and
// password apart. unixODBC reads ODBCSYSINI once, before the first connection of the process.
TEST(DemoPostgresDsn, UeberDenDatenquellennamen)
{
    if (PostgresOdbcString().isEmpty())
        GTEST_SKIP() << PostgresFehltText();
    qputenv("ODBCSYSINI", PostgresOrdner(QStringLiteral("odbc")).toLocal8Bit());
    {
        QSqlDatabase Dsn = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("demodsn"));
        Dsn.setDatabaseName(QStringLiteral("VarnikPG"));
        Dsn.setUserName(QStringLiteral("varnik"));
        Dsn.setPassword(QStringLiteral("varnik-test"));
        ASSERT_TRUE(Dsn.open()) << Dsn.lastError().text().toStdString();
        QSqlQuery Q(Dsn);
        ASSERT_TRUE(Q.exec(QStringLiteral("SELECT COUNT(*) FROM Users WHERE SchulnrEigner = 187654")) && Q.next());
        EXPECT_EQ(Q.value(0).toInt(), 11);
        Q = QSqlQuery();
        Dsn.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("demodsn"));

    QFile Udl(PostgresOrdner(QStringLiteral("varnik-pg.udl")));
    ASSERT_TRUE(Udl.open(QIODevice::ReadOnly));
    const QByteArray Inhalt = Udl.readAll();
    ASSERT_TRUE(Inhalt.startsWith("\xff\xfe"));
    // Skips the two bytes of the UTF-16 byte order mark and turns bytes into code units: 102 bytes
    // give 50. Without a mark fromUtf16 reads in the machine's byte order, so the little-endian
    // file needs a little-endian host.
    const QString Text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(Inhalt.constData() + 2), (Inhalt.size() - 2) / 2);
    EXPECT_TRUE(Text.contains(QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"") +
                              PostgresOdbcString() + QStringLiteral("\"\r\n")))
        << Text.toStdString();
}
