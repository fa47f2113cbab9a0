#include "hostdb/Zurueckschreiben.h"
#include "AndererBenutzer.h"
#include "HostKlasse.h"
#include "support/SkriptPresenter.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <chrono>

// Writing back a class is all or nothing per student, never overwrites what
// another user changed since loading, and ends at once when the database
// goes away or stays locked.

namespace {

int mitVermerk(const tKlassenTabelle& T)
{
    int n = 0;
    for (int R = 1; R < T.Zeilenzahl(); ++R)
        n += T.HatAenderungsvermerk(R) ? 1 : 0;
    return n;
}

class Zurueckschreiben : public ::testing::TestWithParam<tDemoHostKopie::tArt>
{
protected:
    void SetUp() override
    {
        Kopie = std::make_unique<tDemoHostKopie>(GetParam());
        if (!Kopie->Bereit())
            GTEST_SKIP() << Kopie->Fehlt().toStdString();
    }
    bool IstSQLite() const { return GetParam() == tDemoHostKopie::SQLite; }
    QString Wert(const QString& Spalte, const QString& Nachname = "Winkler", const QString& Vorname = "Arda") const
    {
        return GespeicherterWert(*Kopie, Spalte, Nachname, Vorname);
    }
    // A session of the host administrator on 10a, computed, all marked, and
    // unless DNote is empty Winkler's D changed to it.
    std::unique_ptr<tHostSitzung> Sitzung(const QString& DNote = "1", int Zeitlimit = kStandardZeitlimit)
    {
        auto S = std::make_unique<tHostSitzung>(*Kopie, Rechte);
        S->Dat->AdminDaten.DatenbankZeitlimit = Zeitlimit;
        EXPECT_TRUE(S->Lade("10a"));
        S->BerechneUndMarkiere();
        if (!DNote.isEmpty())
            S->Tabelle.SetzeZelle(S->Zeile("Winkler, Arda"), NotenSpalte(S->Tabelle, "D"), DNote);
        return S;
    }
    // A trigger that lets every change of the grade row LDID fail (on
    // PostgreSQL with PgAktion instead of the error, where given).
    void StoereNotenzeile(const QString& LDID, const QString& PgAktion = "RAISE EXCEPTION 'Störung'")
    {
        QString Sql;
        switch (GetParam()) {
        case tDemoHostKopie::SQLite:
            Sql = "CREATE TRIGGER stoerung BEFORE UPDATE ON SchuelerLeistungsdaten WHEN OLD.ID = " + LDID +
                  " BEGIN SELECT RAISE(ABORT, 'Störung'); END;";
            break;
        case tDemoHostKopie::PostgreSQL:
            Sql = "CREATE FUNCTION stoerung() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN " + PgAktion +
                  "; RETURN NEW; END $$; CREATE TRIGGER stoerung BEFORE UPDATE ON SchuelerLeistungsdaten FOR EACH "
                  "ROW WHEN (OLD.ID = " +
                  LDID + ") EXECUTE FUNCTION stoerung();";
            break;
        case tDemoHostKopie::MariaDB:
            Sql = "CREATE TRIGGER stoerung BEFORE UPDATE ON SchuelerLeistungsdaten FOR EACH ROW BEGIN IF OLD.ID = " +
                  LDID + " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Störung'; END IF; END";
            break;
        }
        if (GetParam() == tDemoHostKopie::MariaDB) {
            // The command-line client would split the trigger's body at its ";".
            {
                QSqlDatabase Db = Kopie->AndereVerbindung(QStringLiteral("stoerung"));
                QSqlQuery Q(Db);
                EXPECT_TRUE(Q.exec(Sql)) << Q.lastError().text().toStdString();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("stoerung"));
            return;
        }
        ASSERT_TRUE(Kopie->Fuehre(Sql));
    }
    void EntferneStoerung()
    {
        ASSERT_TRUE(Kopie->Fuehre(GetParam() == tDemoHostKopie::PostgreSQL
                                      ? "DROP TRIGGER stoerung ON SchuelerLeistungsdaten; DROP FUNCTION stoerung();"
                                      : "DROP TRIGGER stoerung"));
    }
    int ZeilenMitPrognose() const
    {
        return Kopie
            ->Lies("SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE Jahr = 2024 AND Abschnitt = 2 AND Klasse "
                   "= '10a' AND AbschlIstPrognose = '+' AND Abschluss IS NOT NULL AND PruefAlgoErgebnis IS NOT NULL")
            .toInt();
    }

    const tFesteRechte Rechte = tFesteRechte::Administrator();
    tSkriptPresenter Presenter;
    std::unique_ptr<tDemoHostKopie> Kopie;
};

INSTANTIATE_TEST_SUITE_P(Engines, Zurueckschreiben,
                         ::testing::Values(tDemoHostKopie::SQLite, tDemoHostKopie::PostgreSQL, tDemoHostKopie::MariaDB),
                         [](const auto& Info) { return tDemoHostKopie::Name(Info.param); });

} // namespace

// A statement that fails after the student's period row was changed takes
// that change back; the others are written whole; the next save writes him,
// the one after nothing.
TEST_P(Zurueckschreiben, FehlerMittenImSchuelerNimmtIhnGanzZurueck)
{
    const QString AbschlussVorher = Wert("Abschluss");
    const QString DVorher = Kopie->Lies("SELECT NotenKrz FROM SchuelerLeistungsdaten WHERE ID = " +
                                        NotenZeile(*Kopie, "D", "Winkler", "Arda"));
    auto S = Sitzung();
    StoereNotenzeile(NotenZeile(*Kopie, "D", "Winkler", "Arda"));
    const tZurueckschreibBilanz B = S->Befehle.PrognosedatenZurueckschreiben(false);
    EXPECT_EQ(B.Geschrieben, 25);
    EXPECT_EQ(B.Fehlgeschlagen, 1);
    EXPECT_EQ(B.Abbruch, tAbbruchGrund::Keiner);
    EXPECT_EQ(Wert("Abschluss"), AbschlussVorher);
    EXPECT_EQ(Wert("AbschlIstPrognose"), "-");
    EXPECT_EQ(Kopie->Lies("SELECT NotenKrz FROM SchuelerLeistungsdaten WHERE ID = " +
                          NotenZeile(*Kopie, "D", "Winkler", "Arda")),
              DVorher);
    EXPECT_EQ(ZeilenMitPrognose(), 25);
    EXPECT_TRUE(S->Tabelle.HatAenderungsvermerk(S->Zeile("Winkler, Arda")));
    ASSERT_EQ(Presenter.Meldungen().size(), 2);
    EXPECT_EQ(Presenter.Meldungen().at(0).Anweisung, "Fehler bei Datenbankabfrage");
    EXPECT_TRUE(Presenter.Meldungen().at(0).Inhalt.contains("Winkler, Arda: "))
        << Presenter.Meldungen().at(0).Inhalt.toStdString();
    EXPECT_EQ(Presenter.Letzte().Anweisung,
              "Die Änderungen von 1 Schüler konnten nicht gespeichert werden; ihr Änderungsvermerk bleibt erhalten.");

    EntferneStoerung();
    const tZurueckschreibBilanz Zweite = S->Befehle.PrognosedatenZurueckschreiben(false);
    EXPECT_EQ(Zweite.Geschrieben, 1);
    EXPECT_EQ(Zweite.Fehlgeschlagen, 0);
    EXPECT_EQ(ZeilenMitPrognose(), 26);
    EXPECT_EQ(Kopie->Lies("SELECT NotenKrz FROM SchuelerLeistungsdaten WHERE ID = " +
                          NotenZeile(*Kopie, "D", "Winkler", "Arda")),
              "1");
    Presenter.Leeren();
    const int Updates = GesendeteUpdates();
    EXPECT_FALSE(S->Befehle.PrognosedatenZurueckschreiben(false).Gelaufen);
    EXPECT_EQ(Presenter.Letzte().Anweisung, "Sie haben keinen Schüler mit einem Änderungsvermerk markiert!");
    EXPECT_EQ(GesendeteUpdates(), Updates);
}

// The connection drops between two statements of one student: he stays as
// he was, those before him are complete, the run ends with one message; a
// new session writes the rest, and the one after it nothing.
TEST_P(Zurueckschreiben, VerbindungWegMittenImSchueler)
{
    // An embedded database has no connection that could drop; a MariaDB
    // trigger may not end its own connection.
    if (GetParam() != tDemoHostKopie::PostgreSQL)
        GTEST_SKIP() << "die Verbindung lässt sich hier nicht mitten im Schüler trennen";
    const QString AbschlussVorher = Wert("Abschluss");
    auto S = Sitzung();
    StoereNotenzeile(NotenZeile(*Kopie, "D", "Winkler", "Arda"), "PERFORM pg_terminate_backend(pg_backend_pid())");
    const tZurueckschreibBilanz B = S->Befehle.PrognosedatenZurueckschreiben(false);
    const int Vorher = S->Zeile("Winkler, Arda") - 1;
    EXPECT_EQ(B.Abbruch, tAbbruchGrund::VerbindungWeg);
    EXPECT_EQ(B.Geschrieben, Vorher);
    EXPECT_EQ(B.Fehlgeschlagen, 1);
    EXPECT_EQ(B.NichtVersucht, 26 - Vorher - 1);
    EXPECT_EQ(mitVermerk(S->Tabelle), 26 - Vorher);
    EXPECT_EQ(Wert("Abschluss"), AbschlussVorher);
    EXPECT_EQ(ZeilenMitPrognose(), Vorher);
    ASSERT_EQ(Presenter.Meldungen().size(), 1);
    EXPECT_EQ(Presenter.Letzte().Anweisung, "Die Verbindung zur Varnik-Datenbank ist abgebrochen!");

    EntferneStoerung();
    Presenter.Leeren();
    auto Neu = Sitzung("");
    const tZurueckschreibBilanz Zweite = Neu->Befehle.PrognosedatenZurueckschreiben(false);
    EXPECT_EQ(Zweite.Geschrieben, 26 - Vorher);
    EXPECT_EQ(ZeilenMitPrognose(), 26);
    auto Dritte = Sitzung("");
    const tZurueckschreibBilanz B3 = Dritte->Befehle.PrognosedatenZurueckschreiben(false);
    EXPECT_EQ(B3.Updates, 0);
    EXPECT_EQ(B3.Geschrieben, 0);
}

// A forecast another user stored after the class was loaded stays; the
// student is not written at all and named in the conflict message.
TEST_P(Zurueckschreiben, FremdePrognoseBleibt)
{
    auto S = Sitzung();
    ASSERT_TRUE(Kopie->Fuehre("UPDATE SchuelerLernabschnittsdaten SET Abschluss = 'GE/KLW-SI05/HA10' WHERE ID = " +
                              Wert("ID")));
    const tZurueckschreibBilanz B = S->Befehle.PrognosedatenZurueckschreiben(false);
    EXPECT_EQ(B.Geschrieben, 25);
    EXPECT_EQ(B.Fehlgeschlagen, 1);
    ASSERT_EQ(B.Konflikte, QStringList{"Winkler, Arda: Prognose"});
    EXPECT_EQ(Wert("Abschluss"), "GE/KLW-SI05/HA10");
    EXPECT_EQ(Wert("AbschlIstPrognose"), "-");
    EXPECT_EQ(Kopie->Lies("SELECT NotenKrz FROM SchuelerLeistungsdaten WHERE ID = " +
                          NotenZeile(*Kopie, "D", "Winkler", "Arda")) != "1",
              true);
    EXPECT_TRUE(S->Tabelle.HatAenderungsvermerk(S->Zeile("Winkler, Arda")));
    ASSERT_GE(Presenter.Meldungen().size(), 1);
    EXPECT_EQ(Presenter.Meldungen().first().Anweisung, "Noten wurden inzwischen in Varnik geändert!");
    EXPECT_TRUE(Presenter.Meldungen().first().Inhalt.contains("Winkler, Arda: Prognose"));
}

// Another user changes the grade and keeps it locked while the save waits;
// he commits within the time limit: his grade stays, the save names it.
TEST_P(Zurueckschreiben, FremdeNoteWaehrendDasSpeichernWartet)
{
    auto S = Sitzung();
    const QString LDID = NotenZeile(*Kopie, "D", "Winkler", "Arda");
    const tAndererBenutzer Anderer(*Kopie, {"UPDATE SchuelerLeistungsdaten SET NotenKrz = '5' WHERE ID = " + LDID},
                                   std::chrono::milliseconds(1500));
    ASSERT_TRUE(Anderer.Fehler().isEmpty()) << Anderer.Fehler().toStdString();
    const tZurueckschreibBilanz B = S->Befehle.PrognosedatenZurueckschreiben(false);
    EXPECT_EQ(B.Abbruch, tAbbruchGrund::Keiner);
    EXPECT_EQ(B.Geschrieben, 25);
    ASSERT_EQ(B.Konflikte, QStringList{"Winkler, Arda: D"});
    EXPECT_EQ(Kopie->Lies("SELECT NotenKrz FROM SchuelerLeistungsdaten WHERE ID = " + LDID), "5");
    EXPECT_EQ(Wert("AbschlIstPrognose"), "-");
}

// A lock held longer than the time limit ends the run within the limit and
// a second, with its message, and nothing half-written.
TEST_P(Zurueckschreiben, SperreLaengerAlsDasZeitlimit)
{
    auto S = Sitzung("1", 1);
    const QString LAID = Wert("ID");
    const tAndererBenutzer Anderer(
        *Kopie, {"UPDATE SchuelerLernabschnittsdaten SET ZeugnisBem = 'gesperrt' WHERE ID = " + LAID},
        std::chrono::milliseconds(4000));
    ASSERT_TRUE(Anderer.Fehler().isEmpty()) << Anderer.Fehler().toStdString();
    QElapsedTimer Uhr;
    Uhr.start();
    const tZurueckschreibBilanz B = S->Befehle.PrognosedatenZurueckschreiben(false);
    EXPECT_LT(Uhr.elapsed(), 2000);
    EXPECT_EQ(B.Abbruch, tAbbruchGrund::Gesperrt);
    EXPECT_EQ(B.Fehlgeschlagen, 1);
    // SQLite locks the whole file: its first student waits; PostgreSQL only Winkler's row.
    const int Vorher = IstSQLite() ? 0 : S->Zeile("Winkler, Arda") - 1;
    EXPECT_EQ(B.Geschrieben, Vorher);
    EXPECT_EQ(B.NichtVersucht, 26 - Vorher - 1);
    EXPECT_EQ(mitVermerk(S->Tabelle), 26 - Vorher);
    ASSERT_EQ(Presenter.Meldungen().size(), 1);
    EXPECT_EQ(Presenter.Letzte().Anweisung, "Die Varnik-Datenbank ist gesperrt!");
    EXPECT_TRUE(Presenter.Letzte().Inhalt.startsWith(
        "Ein anderer Benutzer oder ein anderes Programm hält die Daten länger als 1 Sekunde gesperrt."));
    EXPECT_EQ(ZeilenMitPrognose(), Vorher);
}

// A database that cannot grow any more ends the run at its first student
// instead of failing every further one, and leaves nobody half-written.
TEST_P(Zurueckschreiben, VolleDatenbankBeendetDenLauf)
{
    if (!IstSQLite())
        GTEST_SKIP() << "der Datenträger des Servers lässt sich im Test nicht füllen";
    auto S = Sitzung();
    QSqlQuery Q(S->DM.Verbindung());
    ASSERT_TRUE(Q.exec("PRAGMA page_count") && Q.next());
    const QString Seiten = Q.value(0).toString();
    ASSERT_TRUE(Q.exec("PRAGMA max_page_count = " + Seiten));
    const tZurueckschreibBilanz B = S->Befehle.PrognosedatenZurueckschreiben(false);
    EXPECT_EQ(B.Abbruch, tAbbruchGrund::Voll);
    EXPECT_EQ(B.Geschrieben + B.Fehlgeschlagen + B.NichtVersucht, 26);
    EXPECT_EQ(B.Fehlgeschlagen, 1);
    EXPECT_EQ(ZeilenMitPrognose(), B.Geschrieben);
    EXPECT_EQ(Kopie->Lies("SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE AbschlIstPrognose = '+' AND "
                          "PruefAlgoErgebnis IS NULL"),
              "0");
    ASSERT_EQ(Presenter.Meldungen().size(), 1);
    EXPECT_EQ(Presenter.Letzte().Anweisung, "Die Varnik-Datenbank kann keine Daten mehr aufnehmen!");
}
