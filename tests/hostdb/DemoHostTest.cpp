/*
 * Opens the demo school's host database and checks what was loaded against row counts taken
 * straight from the same SQLite file. The first test goes through the data-link file, the second
 * through a provider string with a school number that limits the rows to one school. zaehle counts
 * over a connection of its own, so a loading filter that drifts from the SQL condition shows up as
 * a size mismatch.
 */
#include "DemoHostFixture.h"
#include "StammdatenAbzug.h"
#include "support/SkriptPresenter.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Returns -1 when the file cannot be opened or the statement fails. No container size is negative,
// so a broken count fails its comparison instead of passing as an empty table.
int zaehle(const QString& Sql)
{
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "demozaehlen");
        db.setDatabaseName(DemoHostPfad("Varnik-Demo.db3"));
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(Sql) && q.next())
                n = q.value(0).toInt();
        }
    }
    // Qt wants no handle on a connection left when it is removed, hence the inner block that ends
    // q and db first. The name is then free for the next call.
    QSqlDatabase::removeDatabase("demozaehlen");
    return n;
}

} // namespace

TEST(DemoHost, DateiformUeberDieDatenverknuepfung)
{
    tSkriptPresenter presenter;
    tDemoOeffnung o(DemoHostPfad("Varnik.udl"));
    ASSERT_TRUE(o.Ok);
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
    const tQZ4Dat& d = o.Dat;
    EXPECT_EQ(d.VarnikDaten.SchulformKrz, "GE");
    EXPECT_EQ(d.VarnikDaten.Schuljahr, 2024);
    EXPECT_EQ(d.VarnikDaten.Abschnitt, 2);
    EXPECT_EQ(d.VarnikDaten.SchulNrEigner, kDemoSchulNrEigner);
    EXPECT_EQ(d.dicSchueler.size(), zaehle("SELECT COUNT(*) FROM Schueler WHERE Status IN (2, 6) AND Geloescht = '-'"));
    EXPECT_EQ(d.dicLehrer.size(), zaehle("SELECT COUNT(*) FROM K_Lehrer WHERE Sichtbar = '+'"));
    EXPECT_EQ(d.dicKlassen.size(), zaehle("SELECT COUNT(*) FROM Versetzung WHERE Sichtbar = '+'"));
    EXPECT_EQ(d.dicKurse.size(), zaehle("SELECT COUNT(*) FROM Kurse WHERE Sichtbar = '+'"));
    EXPECT_EQ(d.dicFaecher.size(), zaehle("SELECT COUNT(*) FROM EigeneSchule_Faecher WHERE Sichtbar = '+'"));
    EXPECT_EQ(d.dicJahrgaenge.size(), zaehle("SELECT COUNT(*) FROM EigeneSchule_Jahrgaenge WHERE Sichtbar = '+'"));
    EXPECT_GT(d.dicSchueler.size(), 100);
    EXPECT_FALSE(d.slNoten.isEmpty());
    EXPECT_FALSE(d.dicPO_Optionen.isEmpty());
    EXPECT_FALSE(d.dicAbteilungen.isEmpty());
    EXPECT_TRUE(o.Logo.size() > 8);
    // Each subject brings its own bar: 3 subjects give 3 bars, where a plain join would give 2.
    EXPECT_EQ(d.sAlleFaecherS1Sort.count(u'|'), d.dicFaecher.size());
    EXPECT_EQ(d.sAlleFaecherS2Sort.count(u'|'), d.dicFaecher.size());
    // Every class resolves its grade level; the demo's IDs differ from the codes.
    for (const tKlasse& k : d.dicKlassen) {
        if (k.Jahrgang_ID != -1) {
            EXPECT_FALSE(k.ASDJahrgang.isEmpty()) << k.Kuerzel.toStdString();
        }
    }
}

TEST(DemoHost, ZentralformNurDieEigeneSchule)
{
    tSkriptPresenter presenter;
    tDemoOeffnung datei(DemoHostPfad("Varnik.udl"));
    tDemoOeffnung zentral("Provider=SQLite;Data Source=" + DemoHostPfad("Varnik-Demo.db3"), kDemoSchulNrEigner);
    tDemoOeffnung andere("Provider=SQLite;Data Source=" + DemoHostPfad("Varnik-Demo.db3"), kAndereSchulNrEigner);
    ASSERT_TRUE(zentral.Ok);
    ASSERT_TRUE(andere.Ok);
    EXPECT_TRUE(presenter.Meldungen().isEmpty());
    EXPECT_EQ(zentral.Dat.dicSchueler.size(),
              zaehle("SELECT COUNT(*) FROM Schueler WHERE Status IN (2, 6) AND Geloescht = '-' AND SchulnrEigner = " +
                     QString::number(kDemoSchulNrEigner)));
    // Strictly fewer, because with equal sizes the count above would hold even if the school
    // number filtered nothing.
    EXPECT_LT(zentral.Dat.dicSchueler.size(), datei.Dat.dicSchueler.size());
    EXPECT_EQ(andere.Dat.VarnikDaten.SchulNrEigner, kAndereSchulNrEigner);
    for (const tVarnikSchueler& s : andere.Dat.dicSchueler) {
        EXPECT_FALSE(zentral.Dat.dicSchueler.contains(s.ID));
    }
}
