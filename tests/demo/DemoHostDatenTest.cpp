/*
 * Checks that the files of the demo host directory fit together and fit the grade files of the
 * demo classes. A plain test compares the link file byte by byte and opens the key table database
 * under its own connection. The tests on the DemoHost fixture query the main database: one
 * rebuilds three classes through DemoKlasseAusHost and compares them cell by cell with
 * DemoKlasseAusNotendatei, the others run lists of COUNT queries through Zahl. Their failures
 * carry the query or a case label, so one run can report several gaps in the data.
 */
#include "DemoKlassenTabelle.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The macro must expand to a string literal, since QStringLiteral takes nothing else; the paths
// below append their own leading slash.
const QString Ordner = QStringLiteral(QZ4_DEMO_HOST_DIR);

// The check is an EXPECT because gtest's ASSERT macros return without a value and so need a void
// function. After a failed open the result is empty and the caller's comparison goes on with that.
QByteArray Inhalt(const QString& Pfad)
{
    QFile Datei(Pfad);
    EXPECT_TRUE(Datei.open(QIODevice::ReadOnly)) << Pfad.toStdString();
    return Datei.readAll();
}

class DemoHost : public ::testing::Test
{
protected:
    // Runs before each DemoHost test, so every test gets a freshly opened connection under the
    // same name. If the ASSERT fails, gtest skips the test body but still calls TearDown.
    void SetUp() override
    {
        Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demohost"));
        Db.setDatabaseName(Ordner + QStringLiteral("/Varnik-Demo.db3"));
        // Connect options take effect only when the connection is opened, so they must be set
        // before open(). Read-only mode keeps a test from changing the file that the other tests
        // read.
        Db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(Db.open());
    }
    void TearDown() override
    {
        // The order matters: Qt warns about a connection still in use if a QSqlDatabase copy or a
        // query outlives removeDatabase. Queries local to a test body are already destroyed here,
        // so only the member has to be cleared first.
        Db.close();
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("demohost"));
    }
    // The number a COUNT query gives; -1 when it does not run.
    int Zahl(const char* Abfrage)
    {
        QSqlQuery Q(Db);
        if (Q.exec(QString::fromUtf8(Abfrage)) && Q.next())
            return Q.value(0).toInt();
        // ADD_FAILURE is not fatal, so a loop over several queries goes on. The -1 also misses the
        // callers' own expectations, which ask for exactly 0 or for at least 1.
        ADD_FAILURE() << Abfrage;
        return -1;
    }
    QSqlDatabase Db;
};

} // namespace

TEST(DemoHostDateien, DatenverknuepfungUndSchluesseltabellen)
{
    const QByteArray Udl = Inhalt(Ordner + QStringLiteral("/Varnik.udl"));
    const QString Text = QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                                        "Provider=SQLite;Data Source=Varnik-Demo.db3\r\n");
    // FF FE is the byte order mark of UTF-16 little endian. The explicit length keeps the array at
    // exactly these two bytes.
    QByteArray Erwartet("\xff\xfe", 2);
    // utf16() gives code units in the byte order of the machine, which agrees with the mark on
    // little-endian hosts. Each unit has two bytes: "[oledb]" with CR LF is 9 units and so 18
    // bytes.
    Erwartet += QByteArray(reinterpret_cast<const char*>(Text.utf16()), Text.size() * 2);
    EXPECT_EQ(Udl, Erwartet);

    // Both files must be SQLite databases, whatever their ending says. The signature is 15
    // characters plus a NUL byte, and the length 16 makes that NUL part of the comparison.
    for (const QString& Datei : {QStringLiteral("/Varnik-Demo.db3"), QStringLiteral("/KeyTabs/varnikintern.mdb")})
        EXPECT_TRUE(Inhalt(Ordner + Datei).startsWith(QByteArray("SQLite format 3\0", 16))) << Datei.toStdString();

    QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("keytabs"));
    Db.setDatabaseName(Ordner + QStringLiteral("/KeyTabs/varnikintern.mdb"));
    ASSERT_TRUE(Db.open());
    QSqlQuery Q(Db);
    // Two scalar subqueries give one row with two columns, so a single next() serves both checks.
    ASSERT_TRUE(Q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM K_SchulNote WHERE Art = 'N' AND Sichtbar = '+'), "
                                      "(SELECT COUNT(*) FROM PruefOrd_Optionen)")));
    ASSERT_TRUE(Q.next());
    EXPECT_EQ(Q.value(0).toInt(), 6);
    EXPECT_GT(Q.value(1).toInt(), 0);
    // The query has to let go of the connection before it is closed and removed, just as the
    // handle Db has to below.
    Q = QSqlQuery();
    Db.close();
    Db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("keytabs"));
}

// The current period's grades of the three demo classes are those of their grade files;
// students with another status, deleted ones, rows off the certificate, projected grades
// and invisible subjects stay out as the class loading leaves them out.
TEST_F(DemoHost, AktuelleNotenGleichDenNotendateien)
{
    QSqlQuery Q(Db);
    // Only the first row is read, so the school with the lowest ID sets the period for the
    // comparison.
    ASSERT_TRUE(Q.exec(QStringLiteral("SELECT Schuljahr, SchuljahrAbschnitt FROM EigeneSchule ORDER BY ID")));
    ASSERT_TRUE(Q.next());
    const int Jahr = Q.value(0).toInt();
    const int Abschnitt = Q.value(1).toInt();
    // The queries in SonderfaelleVorhanden spell out year 2024 and period 2, so moving the demo
    // school to another period means changing them too.
    EXPECT_EQ(Jahr, 2024);
    EXPECT_EQ(Abschnitt, 2);
    Q = QSqlQuery();

    for (const QString& Klasse : {QStringLiteral("08a"), QStringLiteral("09a"), QStringLiteral("10a")}) {
        SCOPED_TRACE(Klasse.toStdString());
        const auto Datei =
            DemoKlasseAusNotendatei(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-") + Klasse + QStringLiteral(".qz4l"));
        const auto Host = DemoKlasseAusHost(Db, Klasse, Jahr, Abschnitt);
        // Without a minimum size, two empty maps would compare as equal. The ASSERT also ends the
        // test here, so later classes are not compared once one is too small.
        ASSERT_GE(Datei.size(), 22);
        // QMap returns its keys sorted, so the row order of file and database does not matter; a
        // student present on one side only shows up here.
        EXPECT_EQ(Host.keys(), Datei.keys());
        // value() returns an empty string for an unknown student or column instead of inserting
        // one, so a gap in Host appears as a mismatch wherever the file has text.
        for (auto It = Datei.cbegin(); It != Datei.cend(); ++It)
            for (auto Z = It.value().cbegin(); Z != It.value().cend(); ++Z)
                EXPECT_EQ(Host.value(It.key()).value(Z.key()), Z.value())
                    << It.key().toStdString() << " " << Z.key().toStdString();
    }
}

// NULL sorts first in SQLite and last in PostgreSQL, and ties come in any order: every
// column the readers order by is filled and unique where the order matters.
TEST_F(DemoHost, SortierungenGefuelltUndEindeutig)
{
    // The first five queries count NULLs, the others duplicates: the inner SELECT gives one row
    // for each value used more than once, so 1, 2, 2, 3 counts as 1. FachLehrer has to be unique
    // only within one Abschnitt_ID, which is the set DemoKlasseAusHost sorts. For K_SchulNote only
    // NULLs are checked, ties are not.
    for (const char* Abfrage : {
             "SELECT COUNT(*) FROM EigeneSchule_Faecher WHERE Sortierung IS NULL OR SortierungS2 IS NULL",
             "SELECT COUNT(*) FROM EigeneSchule_Jahrgaenge WHERE Sortierung IS NULL",
             "SELECT COUNT(*) FROM K_Lehrer WHERE Sortierung IS NULL",
             "SELECT COUNT(*) FROM K_SchulNote WHERE Sortierung IS NULL",
             "SELECT COUNT(*) FROM SchuelerLeistungsdaten WHERE FachLehrer IS NULL",
             "SELECT COUNT(*) FROM (SELECT 1 FROM EigeneSchule_Faecher GROUP BY Sortierung HAVING COUNT(*) > 1) x",
             "SELECT COUNT(*) FROM (SELECT 1 FROM EigeneSchule_Faecher GROUP BY SortierungS2 HAVING COUNT(*) > 1) x",
             "SELECT COUNT(*) FROM (SELECT 1 FROM EigeneSchule_Jahrgaenge GROUP BY Sortierung HAVING COUNT(*) > 1) x",
             "SELECT COUNT(*) FROM (SELECT 1 FROM K_Lehrer GROUP BY Sortierung HAVING COUNT(*) > 1) x",
             "SELECT COUNT(*) FROM (SELECT 1 FROM SchuelerLeistungsdaten GROUP BY Abschnitt_ID, FachLehrer "
             "HAVING COUNT(*) > 1) x",
         })
        EXPECT_EQ(Zahl(Abfrage), 0) << Abfrage;
}

// The rows the readers must leave out or treat apart are there, so that tests on the demo
// school show each rule at work.
TEST_F(DemoHost, SonderfaelleVorhanden)
{
    // Several cases feed the filters in DemoKlasseAusHost: it asks for Geloescht '-' and Sichtbar
    // '+', so an empty flag drops a row just as the opposite sign does. In LIKE, '_+' matches
    // exactly one character before the sign, so "2+" counts and "+" alone does not.
    const struct
    {
        const char* Fall;
        const char* Abfrage;
        // A minimum, not an exact count. Where the query uses COUNT(DISTINCT ...), it counts
        // different values: three password hashes with the same four-character prefix give 1, not
        // 3.
        int Anzahl;
    } Faelle[] = {
        {"Jahrgang unsichtbar", "SELECT COUNT(*) FROM EigeneSchule_Jahrgaenge WHERE Sichtbar = '-'", 1},
        {"Jahrgang der Oberstufe", "SELECT COUNT(*) FROM EigeneSchule_Jahrgaenge WHERE SekStufe = 'SII'", 2},
        {"Jahrgangs-ID ungleich Stufe",
         "SELECT COUNT(*) FROM EigeneSchule_Jahrgaenge WHERE ID = 12 AND ASDJahrgang = '08'", 1},
        {"Klasse unsichtbar", "SELECT COUNT(*) FROM Versetzung WHERE Sichtbar = '-'", 1},
        {"Fach unsichtbar", "SELECT COUNT(*) FROM EigeneSchule_Faecher WHERE Sichtbar = '-'", 1},
        {"Fach ohne Sichtbar-Flag", "SELECT COUNT(*) FROM EigeneSchule_Faecher WHERE Sichtbar = ''", 1},
        {"Kurs unsichtbar", "SELECT COUNT(*) FROM Kurse WHERE Sichtbar = '-'", 1},
        {"Kurs über Jahrgänge",
         "SELECT COUNT(*) FROM Kurse WHERE Jahrgaenge = '12, 13, 14' AND Jahr = 2024 AND Abschnitt = 2", 2},
        {"Lehrkraft unsichtbar", "SELECT COUNT(*) FROM K_Lehrer WHERE Sichtbar = '-'", 1},
        {"Lehrkraft ohne dienstliche Adresse",
         "SELECT COUNT(*) FROM K_Lehrer WHERE EMailDienstlich IS NULL AND EMail IS NOT NULL", 1},
        {"Abteilung unsichtbar", "SELECT COUNT(*) FROM EigeneSchule_Abteilungen WHERE Sichtbar = '-'", 1},
        {"Abteilungsleitung klein geschrieben",
         "SELECT COUNT(*) FROM EigeneSchule_Abteilungen WHERE AbteilungsLeiter = 'wil'", 1},
        {"Status 3 im aktuellen Abschnitt",
         "SELECT COUNT(*) FROM Schueler s JOIN SchuelerLernabschnittsdaten la ON la.Schueler_ID = s.ID "
         "WHERE s.Status = 3 AND la.Jahr = 2024 AND la.Abschnitt = 2",
         1},
        {"gelöscht", "SELECT COUNT(*) FROM Schueler WHERE Geloescht = '+'", 1},
        {"Geloescht leer", "SELECT COUNT(*) FROM Schueler WHERE Geloescht = ''", 1},
        {"Status 6", "SELECT COUNT(*) FROM Schueler WHERE Status = 6 AND Geloescht = '-'", 1},
        {"zieldifferent", "SELECT COUNT(*) FROM Schueler WHERE ZieldifferentesLernen = '+'", 1},
        {"ohne aktuellen Abschnitt",
         "SELECT COUNT(*) FROM Schueler s WHERE s.Status = 2 AND s.Klasse = '10a' AND NOT EXISTS "
         "(SELECT 1 FROM SchuelerLernabschnittsdaten la WHERE la.Schueler_ID = s.ID "
         "AND la.Jahr = 2024 AND la.Abschnitt = 2)",
         1},
        {"Datum in Kurzform", "SELECT COUNT(*) FROM Schueler WHERE length(Geburtsdatum) < 10", 5},
        {"Foto ohne FotoVorhanden",
         "SELECT COUNT(*) FROM SchuelerFotos f JOIN Schueler s ON s.ID = f.Schueler_ID "
         "WHERE s.FotoVorhanden = '-'",
         1},
        {"nicht auf dem Zeugnis", "SELECT COUNT(*) FROM SchuelerLeistungsdaten WHERE AufZeugnis = '-'", 1},
        {"Hochrechnung", "SELECT COUNT(*) FROM SchuelerLeistungsdaten WHERE Hochrechnung <> 0", 1},
        {"Tendenznoten", "SELECT COUNT(*) FROM SchuelerLeistungsdaten WHERE NotenKrz LIKE '_+' OR NotenKrz LIKE '_-'",
         100},
        {"gespeicherte Prognose", "SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE AbschlIstPrognose = '+'", 40},
        {"Fassung 05 und 20 im aktuellen Jahr",
         "SELECT COUNT(DISTINCT PruefOrdnung) FROM SchuelerLernabschnittsdaten "
         "WHERE Jahr = 2024 AND Jahrgang BETWEEN 8 AND 10",
         2},
        {"Oberstufe im Verlauf", "SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE ASDJahrgang = 'EF'", 6},
        {"fremde Schule",
         "SELECT COUNT(*) FROM Schueler WHERE SchulnrEigner <> (SELECT SchulNrEigner FROM EigeneSchule WHERE ID = 1)",
         1},
        {"leerer Passwort-Hash", "SELECT COUNT(*) FROM Users WHERE US_PasswordHash = ''", 1},
        {"Hashes $2a$, $2b$, $2y$",
         "SELECT COUNT(DISTINCT substr(US_PasswordHash, 1, 4)) FROM Users WHERE US_PasswordHash <> ''", 3},
        {"Einstellungen in Zeilen mit CR LF",
         "SELECT COUNT(*) FROM EigeneSchule WHERE instr(Einstellungen, char(13, 10)) > 0", 2},
        {"Wiederholung", "SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE Wiederholung = '+'", 2},
        {"erteilter Abschluss",
         "SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE AbschlIstPrognose = '-' "
         "AND Abschluss LIKE 'GE/KLW-SI05/%'",
         6},
        {"Bemerkung zur Lernentwicklung", "SELECT COUNT(*) FROM SchuelerLeistungsdaten WHERE Lernentw IS NOT NULL",
         100},
        {"Note unsichtbar", "SELECT COUNT(*) FROM K_SchulNote WHERE Sichtbar = '-'", 1},
    };
    // Comparing with "at least" lets the demo data grow without touching the table; removing the
    // last row of a case fails under its label.
    for (const auto& F : Faelle)
        EXPECT_GE(Zahl(F.Abfrage), F.Anzahl) << F.Fall;
}
