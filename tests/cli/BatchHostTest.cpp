/*
 * Runs the batch forecast against a demo copy of the host database and checks status, output,
 * messages and the rows written back. The TEST_P cases repeat on SQLite, PostgreSQL and MariaDB
 * and mostly go through Lauf, which puts the data link in front of the arguments. The password
 * travels in the process environment, messages are read from the scripted presenter, and counts
 * come back in a tHostBatchBilanz. The plain tests cover a server that refuses or is absent, a
 * missing login, the program as a child process, and the option rules.
 */
#include "AndererBenutzer.h"
#include "DemoHostKopie.h"
#include "HostFixture.h"
#include "classview/VarnikHostAnmeldung.h"
#include "cli/BatchHostlauf.h"
#include "cli/BatchOptionen.h"
#include "cli/Batchlauf.h"
#include "hostdb/Verbindungstext.h"
#include "hostdb/Zeitlimits.h"
#include "support/Eingesetzt.h"
#include "support/MariaDBTestServer.h"
#include "support/SkriptPresenter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The password with which the demo users log in here; tests for a failed login put another one
// into the environment instead.
const QString kPasswort = QStringLiteral("Demo-Schule-2024");

// A function with a return value cannot use ASSERT, so invalid arguments are reported as a failure
// and the run goes on with default options instead of reading an empty optional.
tBatchOptionen optionen(const QStringList& Argumente)
{
    const tBatchAufruf a = LiesBatchOptionen(Argumente);
    EXPECT_TRUE(a.Optionen.has_value()) << a.Fehler.toStdString();
    return a.Optionen.value_or(tBatchOptionen());
}

// Rows of the table output keyed by "Name|Vorname", the row number left out.
QMap<QString, QString> zeilenNachName(const QByteArray& Tabelle)
{
    // Joining the parts with single blanks makes the column widths irrelevant: a rest of "x   y"
    // and one of "x y" compare equal. A second row with the same key would replace the first, so
    // callers also check the number of rows.
    QMap<QString, QString> Zeilen;
    for (const QString& Z : QString::fromUtf8(Tabelle).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList Teile = Z.split(u' ', Qt::SkipEmptyParts);
        // Drops the heading and any line too short for the three parts taken off the front below.
        if (Teile.size() < 3 || Teile[0] == u"ID")
            continue;
        Teile.removeFirst();
        const QString Schluessel = Teile.takeFirst() + u'|' + Teile.takeFirst();
        Zeilen.insert(Schluessel, Teile.join(u' '));
    }
    return Zeilen;
}

// Each test gets a fixture object of its own and with it a new Kopie, which the tests that count
// written rows from zero rely on.
class BatchHost : public ::testing::TestWithParam<tDemoHostKopie::tArt>
{
protected:
    void SetUp() override
    {
        Kopie = std::make_unique<tDemoHostKopie>(GetParam());
        // GTEST_SKIP leaves SetUp at once and the test body does not run, so an engine that is not
        // available shows as skipped, not as failed.
        if (!Kopie->Bereit())
            GTEST_SKIP() << Kopie->Fehlt().toStdString();
        qputenv("QZ4_PASSWORT", kPasswort.toUtf8());
        // Needed only to learn the path of the data link; the runs get their settings from the
        // arguments.
        tQZ4Dat Dat;
        Kopie->Konfiguriere(Dat);
        Datenlink = Dat.AdminDaten.VarnikZugriff.DBDateiname;
    }
    // Also removes the wrong password that some tests leave in the environment, so it cannot reach
    // the next test.
    void TearDown() override { qunsetenv("QZ4_PASSWORT"); }

    // Callers pass only what differs between runs. Bilanz may stay null where the status and the
    // output are enough.
    int Lauf(QStringList Argumente, QByteArray& Ausgabe, tHostBatchBilanz* Bilanz = nullptr)
    {
        Argumente = QStringList{"--datenbank", Datenlink, "--fachersetzungen", "EF1=S8"} + Argumente;
        return FuehreHostBatchlaufAus(optionen(Argumente), Ausgabe, Bilanz);
    }

    tSkriptPresenter Presenter;
    tVarnikHostAnmeldung Anmeldung;
    // Declared after Anmeldung, which its initialiser uses, and therefore destroyed before it. The
    // test BatchHostOhneAnmeldung does without this member and is told that the login is not
    // available.
    tEingesetzt<tHostAnmeldung> Eingesetzt{HostAnmeldung(), Anmeldung};
    std::unique_ptr<tDemoHostKopie> Kopie;
    QString Datenlink;
};

// The engine's name becomes the suffix of each test name, so a failure shows at once which
// database it belongs to.
INSTANTIATE_TEST_SUITE_P(Engines, BatchHost,
                         ::testing::Values(tDemoHostKopie::SQLite, tDemoHostKopie::PostgreSQL, tDemoHostKopie::MariaDB),
                         [](const auto& Info) { return tDemoHostKopie::Name(Info.param); });

} // namespace

// The class read from the host gives every student the forecasts of its grade file.
TEST_P(BatchHost, Klasse10aWieDieNotendatei)
{
    QByteArray Host;
    ASSERT_EQ(Lauf({"--benutzer", "KRA", "--klasse", "10a"}, Host), BatchStatus::Erfolg);
    QByteArray Datei;
    // The grade file is computed for the year and half-year given here, which are those of the
    // host's current period 2024.2; otherwise the two results would not be comparable.
    ASSERT_EQ(FuehreBatchlaufAus(
                  optionen({"--schuljahr", "2024", "--halbjahr", "2", QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"}), Datei),
              BatchStatus::Erfolg);
    const QMap<QString, QString> H = zeilenNachName(Host);
    EXPECT_EQ(H.size(), 26);
    const QMap<QString, QString> D = zeilenNachName(Datei);
    // Equal key lists come first: the loop below walks only the file's students and would not
    // notice an extra one from the host.
    EXPECT_EQ(H.keys(), D.keys());
    for (auto it = D.cbegin(); it != D.cend(); ++it)
        EXPECT_EQ(H.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    EXPECT_TRUE(Presenter.Meldungen().isEmpty());
}

// All classes as JSON: as many documents as students, the same on one core as on several.
TEST_P(BatchHost, AlleKlassenParallelWieAufEinemKern)
{
    QByteArray Parallel;
    tHostBatchBilanz B;
    ASSERT_EQ(Lauf({"--benutzer", "Admin", "--alle-klassen", "--format", "json", "--worker", "4"}, Parallel, &B),
              BatchStatus::Erfolg);
    const QJsonDocument Doc = QJsonDocument::fromJson(Parallel);
    ASSERT_TRUE(Doc.isArray());
    EXPECT_EQ(B.Klassen, 6); // 08a .. 10b; the small classes below 08 and EF give no forecasts
    EXPECT_EQ(Doc.array().size(), B.Schueler);
    // Every document names its student by the host's id and its class.
    QMap<int, QString> Klasse;
    // Keyed by id, so two documents with the same id would collapse into one entry and the size
    // check after the loop would fail.
    for (const QJsonValue& D : Doc.array()) {
        const QJsonObject S = D.toObject().value(u"schueler").toObject();
        // Qt holds JSON numbers as doubles. The check matters because toInt turns a missing or
        // textual id into 0 without complaint.
        ASSERT_TRUE(S.value(u"id").isDouble());
        Klasse.insert(S.value(u"id").toInt(), S.value(u"klasse").toString());
        EXPECT_FALSE(S.value(u"name").toString().isEmpty());
        EXPECT_FALSE(S.value(u"vorname").toString().isEmpty());
    }
    EXPECT_EQ(Klasse.size(), B.Schueler);
    // The map yields its values in the order of the ids, hence the sort before comparing.
    QStringList Klassen = Klasse.values();
    Klassen.removeDuplicates();
    Klassen.sort();
    EXPECT_EQ(Klassen, QStringList({"08a", "08b", "09a", "09b", "10a", "10b"}));
    QByteArray Einzeln;
    ASSERT_EQ(Lauf({"--benutzer", "Admin", "--alle-klassen", "--format", "json", "--worker", "1"}, Einzeln),
              BatchStatus::Erfolg);
    // The documentation carries the time of its computation.
    const QRegularExpression Datum(QStringLiteral("Datum +: <B>[^<]*</B>"));
    EXPECT_EQ(QString::fromUtf8(Parallel).remove(Datum).toStdString(),
              QString::fromUtf8(Einzeln).remove(Datum).toStdString());
}

TEST_P(BatchHost, KlassenleitungSiehtNurIhreKlasse)
{
    QByteArray Ausgabe;
    tHostBatchBilanz B;
    // The user name is accepted in lower case. The class teacher's run over all classes comes down
    // to the one class, 10a, with its 26 students.
    ASSERT_EQ(Lauf({"--benutzer", "kra", "--alle-klassen"}, Ausgabe, &B), BatchStatus::Erfolg);
    EXPECT_EQ(B.Klassen, 1);
    EXPECT_EQ(B.Schueler, 26);
    // One class that is not allowed fails the whole run, although 10a alone would be permitted.
    EXPECT_EQ(Lauf({"--benutzer", "KRA", "--klasse", "10a", "--klasse", "09a"}, Ausgabe),
              BatchStatus::EingabeNichtLesbar);
    EXPECT_EQ(Presenter.Letzte().Anweisung,
              "Zugriff auf die Prognose- und Leistungsdaten der Klasse '09a' nicht gestattet!");
    qputenv("QZ4_PASSWORT", "falsch");
    EXPECT_EQ(Lauf({"--benutzer", "KRA", "--klasse", "10a"}, Ausgabe), BatchStatus::EingabeNichtLesbar);
    EXPECT_EQ(Presenter.Letzte().Anweisung, "Anmeldung als 'KRA' fehlgeschlagen");
    EXPECT_EQ(Presenter.Letzte().Inhalt, "Passwort falsch");
}

// The password test runs while the classes are read and computed; a wrong
// password still shows nothing but the failed login, hands no output on and
// writes nothing back, whatever the run would have said or done otherwise.
TEST_P(BatchHost, FalschesPasswortZeigtNurDieAnmeldung)
{
    // The user name has to stay the second entry of each case, since the expected message is built
    // from F[1].
    const QStringList Faelle[] = {
        {"--benutzer", "KRA", "--klasse", "10a", "--klasse", "09a"}, // 09a is not his
        {"--benutzer", "Admin", "--alle-klassen", "--format", "json", "--beratung", "--zurueckschreiben"},
        {"--benutzer", "Admin", "--alle-klassen", "--format", "json", "--beratung", "--worker", "1"},
    };
    qputenv("QZ4_PASSWORT", "falsch");
    for (const QStringList& F : Faelle) {
        SCOPED_TRACE(F.join(u' ').toStdString());
        // Emptied for each case, so that the single message counted below belongs to this run.
        Presenter.Leeren();
        qint64 Weitergegeben = 0;
        QByteArray Ausgabe;
        tHostBatchBilanz B;
        // Called directly instead of through Lauf, because only this way can the callback for
        // partial output be passed; it adds up the bytes that were handed on too early.
        EXPECT_EQ(FuehreHostBatchlaufAus(optionen(QStringList{"--datenbank", Datenlink} + F), Ausgabe, &B,
                                         [&](QByteArrayView Teil) { Weitergegeben += Teil.size(); }),
                  BatchStatus::EingabeNichtLesbar);
        EXPECT_EQ(Weitergegeben, 0);
        EXPECT_EQ(B.Geschrieben, 0);
        ASSERT_EQ(Presenter.Meldungen().size(), 1);
        EXPECT_EQ(Presenter.Letzte().Anweisung, QStringLiteral("Anmeldung als '") + F[1] + QStringLiteral("' fehlgeschlagen"));
        EXPECT_EQ(Presenter.Letzte().Inhalt, "Passwort falsch");
    }
    // With the right one the output handed on while computing is the whole output.
    qputenv("QZ4_PASSWORT", kPasswort.toUtf8());
    QByteArray Ganz;
    ASSERT_EQ(Lauf({"--benutzer", "Admin", "--alle-klassen", "--format", "json", "--beratung"}, Ganz),
              BatchStatus::Erfolg);
    // With a callback the output arrives in two parts: the pieces handed on during the run and
    // what is left in Rest at the end. Only both together, in this order, make up the output of a
    // run without callback.
    QByteArray Gestueckelt;
    QByteArray Rest;
    ASSERT_EQ(FuehreHostBatchlaufAus(optionen({"--datenbank", Datenlink, "--fachersetzungen", "EF1=S8", "--benutzer",
                                               "Admin", "--alle-klassen", "--format", "json", "--beratung"}),
                                     Rest, nullptr, [&](QByteArrayView Teil) { Gestueckelt += Teil; }),
              BatchStatus::Erfolg);
    // Without this check the comparison would also hold if the callback were not called and
    // everything arrived in Rest.
    EXPECT_GT(Gestueckelt.size(), 0);
    Gestueckelt += Rest;
    const QRegularExpression Datum(QStringLiteral("Datum +: <B>[^<]*</B>"));
    EXPECT_EQ(QString::fromUtf8(Gestueckelt).remove(Datum).toStdString(),
              QString::fromUtf8(Ganz).remove(Datum).toStdString());
}

// Every class the user may see, and only those.
TEST_P(BatchHost, AlleKlassenJeBenutzer)
{
    // Six are all the classes the administrator gets in the test above; a user without a class
    // still ends with success, only with a count of 0.
    const struct
    {
        const char* Name;
        int Klassen;
    } Faelle[] = {{"OVK", 6}, {"WIL", 6}, {"MEI", 2}, {"LOR", 0}};
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        QByteArray Ausgabe;
        tHostBatchBilanz B;
        EXPECT_EQ(Lauf({"--benutzer", F.Name, "--alle-klassen"}, Ausgabe, &B), BatchStatus::Erfolg);
        EXPECT_EQ(B.Klassen, F.Klassen);
    }
    // Only the user without a class is told why nothing came.
    ASSERT_EQ(Presenter.Meldungen().size(), 1);
    EXPECT_EQ(Presenter.Letzte().Anweisung,
              "Im Lernabschnitt 2024.2 gibt es keine Klasse der Jahrgänge 08 bis 10, die 'LOR' sehen darf.");
    EXPECT_EQ(Presenter.Letzte().Icon, miInformation);
}

// Written back once, a second run finds nothing to write.
TEST_P(BatchHost, ZurueckschreibenUndZweiterLauf)
{
    QByteArray Ausgabe;
    tHostBatchBilanz Erste;
    ASSERT_EQ(Lauf({"--benutzer", "KRA", "--klasse", "10a", "--zurueckschreiben"}, Ausgabe, &Erste),
              BatchStatus::Erfolg);
    EXPECT_EQ(Erste.Geschrieben, 26);
    EXPECT_EQ(Erste.Fehlgeschlagen, 0);
    // Asks the database itself, so the count reported by the run is not taken on its word.
    EXPECT_EQ(Kopie->Lies("SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE Jahr = 2024 AND Abschnitt = 2 AND "
                          "Klasse = '10a' AND AbschlIstPrognose = '+'"),
              "26");
    // The rows now hold what this run computes, so all 26 move from Geschrieben to Unveraendert.
    tHostBatchBilanz Zweite;
    ASSERT_EQ(Lauf({"--benutzer", "KRA", "--klasse", "10a", "--zurueckschreiben"}, Ausgabe, &Zweite),
              BatchStatus::Erfolg);
    EXPECT_EQ(Zweite.Geschrieben, 0);
    EXPECT_EQ(Zweite.Unveraendert, 26);
}

// A lock held longer than the time limit ends the write-back of the whole
// school at once with exit code 5 and nothing half-written; once the lock is
// gone a second run writes the rest and a third nothing.
TEST_P(BatchHost, SperreBeendetDasZurueckschreiben)
{
    // The program setting of this process alone, so that parallel test runs keep theirs.
    const QString Name = QCoreApplication::applicationName();
    // QSettings finds its store by the application name, so the name has to change before the
    // limit is written. The process id keeps parallel runs apart.
    QCoreApplication::setApplicationName(Name +
                                         QStringLiteral("-zeitlimit-%1").arg(QCoreApplication::applicationPid()));
    QSettings().setValue(ZeitlimitSchluessel, 1);
    // Counts rows that carry the forecast flag but lack one of the result columns. It queries anew
    // at each call, so it can be used after every stage.
    const auto halbGeschrieben = [&] {
        return Kopie->Lies("SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE AbschlIstPrognose = '+' AND "
                           "(Abschluss IS NULL OR PruefAlgoErgebnis IS NULL)");
    };
    // The id of one student's row in the current period; this single row is the one to be locked.
    const QString Winkler = Kopie->Lies("SELECT la.ID FROM SchuelerLernabschnittsdaten la JOIN Schueler s ON s.ID = "
                                        "la.Schueler_ID WHERE la.Jahr = 2024 AND la.Abschnitt = 2 AND s.Name = "
                                        "'Winkler' AND s.Vorname = 'Arda'");
    QByteArray Ausgabe;
    tHostBatchBilanz Erste;
    {
        // The other user's change to this row holds the lock for 4000 ms. The block ends his
        // lifetime before the second run starts.
        const tAndererBenutzer Anderer(
            *Kopie, {"UPDATE SchuelerLernabschnittsdaten SET ZeugnisBem = 'gesperrt' WHERE ID = " + Winkler},
            std::chrono::milliseconds(4000));
        ASSERT_TRUE(Anderer.Fehler().isEmpty()) << Anderer.Fehler().toStdString();
        EXPECT_EQ(Lauf({"--benutzer", "ADMIN", "--alle-klassen", "--zurueckschreiben"}, Ausgabe, &Erste),
                  BatchStatus::ZurueckschreibFehler);
        EXPECT_EQ(halbGeschrieben(), "0");
    }
    // Only the student who meets the lock counts as failed; the ones not reached after that are
    // counted as not tried.
    EXPECT_EQ(Erste.Fehlgeschlagen, 1);
    EXPECT_GT(Erste.NichtVersucht, 0);
    // Every student ends up in exactly one of the four counts.
    EXPECT_EQ(Erste.Geschrieben + Erste.Unveraendert + Erste.Fehlgeschlagen + Erste.NichtVersucht, Erste.Schueler);
    ASSERT_EQ(Presenter.Meldungen().size(), 1);
    EXPECT_EQ(Presenter.Letzte().Anweisung, "Die Varnik-Datenbank ist gesperrt!");
    EXPECT_TRUE(
        Presenter.Letzte().Inhalt.contains(QStringLiteral("Nicht versucht: %1 Schüler").arg(Erste.NichtVersucht)));

    tHostBatchBilanz Zweite;
    EXPECT_EQ(Lauf({"--benutzer", "ADMIN", "--alle-klassen", "--zurueckschreiben"}, Ausgabe, &Zweite),
              BatchStatus::Erfolg);
    // The second run writes just what the first left open: with 1 failed and 40 not tried it would
    // be 41.
    EXPECT_EQ(Zweite.Geschrieben, Erste.Fehlgeschlagen + Erste.NichtVersucht);
    tHostBatchBilanz Dritte;
    EXPECT_EQ(Lauf({"--benutzer", "ADMIN", "--alle-klassen", "--zurueckschreiben"}, Ausgabe, &Dritte),
              BatchStatus::Erfolg);
    EXPECT_EQ(Dritte.Geschrieben, 0);
    EXPECT_EQ(halbGeschrieben(), "0");
    // Clears the settings under the temporary name, so it must come before the real name is
    // restored.
    QSettings().clear();
    QCoreApplication::setApplicationName(Name);
}

// The head sees the class but may not change it; its department head may.
TEST_P(BatchHost, ZurueckschreibenNachRolle)
{
    // The order matters, as both cases share one database: the refused user comes first and must
    // find and leave 0 flagged rows, while the other one leaves 26.
    const struct
    {
        const char* Name;
        int Status;
        int Geschrieben;
        const char* MitPlus; // rows of 10a with the host's forecast flag afterwards
    } Faelle[] = {
        {"OVK", BatchStatus::ZurueckschreibFehler, 0, "0"},
        {"WIL", BatchStatus::Erfolg, 26, "26"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        QByteArray Ausgabe;
        tHostBatchBilanz B;
        EXPECT_EQ(Lauf({"--benutzer", F.Name, "--klasse", "10a", "--zurueckschreiben"}, Ausgabe, &B), F.Status);
        EXPECT_EQ(B.Geschrieben, F.Geschrieben);
        EXPECT_EQ(Kopie->Lies("SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE Jahr = 2024 AND Abschnitt = 2 "
                              "AND Klasse = '10a' AND AbschlIstPrognose = '+'"),
                  F.MitPlus);
    }
    // Counted over both cases: the refusal is the only message, and the successful write-back adds
    // none.
    EXPECT_EQ(Presenter.Meldungen().size(), 1);
    EXPECT_EQ(Presenter.Meldungen().first().Inhalt, "Sie haben keine Berechtigung die Änderungen zu speichern!");
}

// A statement that fails ends the run unsuccessfully: 3 while reading (here the
// school's own table is gone), 5 when writing back (the server refuses the UPDATE).
TEST_P(BatchHost, FehlgeschlageneAnweisungEndetNichtMitErfolg)
{
    // The trigger refuses updates only. Login, reading and computing still work, so the failure
    // appears at the write-back and not earlier.
    const char* Sperre = nullptr;
    switch (GetParam()) {
    case tDemoHostKopie::SQLite:
        Sperre = "CREATE TRIGGER sperre BEFORE UPDATE ON SchuelerLernabschnittsdaten "
                 "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;";
        break;
    case tDemoHostKopie::PostgreSQL:
        // PostgreSQL triggers call a function, so it has to be created first in the same script.
        Sperre = "CREATE FUNCTION sperre() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'gesperrt'; END $$ "
                 "LANGUAGE plpgsql; CREATE TRIGGER sperre BEFORE UPDATE ON SchuelerLernabschnittsdaten "
                 "FOR EACH ROW EXECUTE FUNCTION sperre();";
        break;
    case tDemoHostKopie::MariaDB:
        // SQLSTATE 45000 is the general state for errors raised by a user's own SQL.
        Sperre = "CREATE TRIGGER sperre BEFORE UPDATE ON SchuelerLernabschnittsdaten FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gesperrt';";
        break;
    }
    const QString Gezaehlt = "SELECT COUNT(*) FROM SchuelerLernabschnittsdaten WHERE Jahr = 2024 AND Abschnitt = 2 AND "
                             "Klasse = '10a' AND AbschlIstPrognose = '+'";
    ASSERT_TRUE(Kopie->Fuehre(Sperre));
    QByteArray Ausgabe;
    tHostBatchBilanz B;
    EXPECT_EQ(Lauf({"--benutzer", "KRA", "--klasse", "10a", "--zurueckschreiben"}, Ausgabe, &B),
              BatchStatus::ZurueckschreibFehler);
    EXPECT_EQ(B.Geschrieben, 0);
    EXPECT_EQ(Kopie->Lies(Gezaehlt), "0");

    // The trigger is still in place, but the runs below already fail while reading and end with
    // the other status.
    ASSERT_TRUE(Kopie->Fuehre("ALTER TABLE EigeneSchule RENAME TO EigeneSchule_alt"));
    Presenter.Leeren();
    // One run over all classes with write-back and one over a single class without it: the reading
    // error must end both in the same way.
    for (const QStringList& Argumente : {QStringList{"--benutzer", "Admin", "--alle-klassen", "--zurueckschreiben"},
                                         QStringList{"--benutzer", "KRA", "--klasse", "10a"}}) {
        SCOPED_TRACE(Argumente.join(u' ').toStdString());
        // Emptied so that the check below speaks of this run and not of output from an earlier
        // one.
        Ausgabe.clear();
        EXPECT_EQ(Lauf(Argumente, Ausgabe), BatchStatus::EingabeNichtLesbar);
        EXPECT_TRUE(Ausgabe.isEmpty());
    }
    ASSERT_FALSE(Presenter.Meldungen().isEmpty());
    EXPECT_EQ(Presenter.Meldungen().first().Anweisung, "Fehler bei Datenbankabfrage");
    // A failed query must not pass for an empty result: the notice that the period has no classes
    // for this user would hide the real error.
    for (const auto& M : Presenter.Meldungen())
        EXPECT_FALSE(M.Anweisung.contains("Im Lernabschnitt")) << M.Anweisung.toStdString();
}

// In a past period only a host administrator may write back.
TEST_P(BatchHost, VergangenerLernabschnitt)
{
    QByteArray Ausgabe;
    tHostBatchBilanz B;
    // The same user may write 10a back in the current period, as the tests above show, so the
    // refusal here comes from 2024.1 alone.
    EXPECT_EQ(
        Lauf({"--benutzer", "KRA", "--klasse", "10a", "--lernabschnitt", "2024.1", "--zurueckschreiben"}, Ausgabe, &B),
        BatchStatus::ZurueckschreibFehler);
    EXPECT_EQ(B.Geschrieben, 0);
    EXPECT_EQ(Presenter.Letzte().Anweisung,
              "Das Zurückspeichern von Prognosedaten ist nur im aktuellen Varnik-Lernabschnitt möglich!");
}

// A server that refuses the login or does not answer ends the run with 3 and a
// German message; the password shows nowhere.
TEST(BatchHostServer, FalschesPasswortUndKeinServer)
{
    if (MariaDBVerbindung().isEmpty())
        GTEST_SKIP() << MariaDBFehltText();
    tSkriptPresenter Presenter;
    // The SQLite copy only lends its folder for the data link written below; the runs themselves
    // turn to the MariaDB server.
    const tDemoHostKopie Kopie(tDemoHostKopie::SQLite);
    tQZ4Dat Dat;
    Kopie.Konfiguriere(Dat);
    const QString Ordner = QFileInfo(Dat.AdminDaten.VarnikZugriff.DBDateiname).absolutePath();
    const QString Geheim = QStringLiteral("Geheim-falsch-4711");
    // The working connection with nothing but the port changed, so the second case fails at
    // connecting and not at some other setting.
    tVerbindungstext KeinServer = tVerbindungstext::Lies(MariaDBVerbindung(), tVerbindungstext::tStil::Odbc);
    KeinServer.Setze("Port", "1");
    const struct
    {
        const char* Name;
        QString Odbc;
        const char* Grund; // in the message's content
    } Faelle[] = {
        {"falsches Passwort", MariaDBVerbindung(), "Access denied"},
        {"kein Server", KeinServer.Text(), "Can't connect"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        // The link names the OLE DB provider for ODBC and carries the whole ODBC string inside
        // Extended Properties, while user and password stand outside it.
        tVerbindungstext t;
        t.Setze("Provider", "MSDASQL.1");
        t.Setze("User ID", kMariaDBBenutzer);
        t.Setze("Password", Geheim);
        t.Setze("Extended Properties", F.Odbc);
        const QString Datenlink = Ordner + "/server.udl";
        SchreibeDatenlink(Datenlink, t.Text());
        Presenter.Leeren();
        QByteArray Ausgabe;
        // The program user's password is the usual one; what the server refuses is the password in
        // the data link.
        qputenv("QZ4_PASSWORT", kPasswort.toUtf8());
        EXPECT_EQ(FuehreHostBatchlaufAus(optionen({"--datenbank", Datenlink, "--benutzer", "Admin", "--alle-klassen"}),
                                         Ausgabe),
                  BatchStatus::EingabeNichtLesbar);
        qunsetenv("QZ4_PASSWORT");
        EXPECT_TRUE(Ausgabe.isEmpty());
        ASSERT_EQ(Presenter.Meldungen().size(), 1);
        EXPECT_EQ(Presenter.Letzte().Anweisung, "Varnik-Datenbank konnte nicht geöffnet werden");
        EXPECT_TRUE(Presenter.Letzte().Inhalt.contains(F.Grund)) << Presenter.Letzte().Inhalt.toStdString();
        // The text is distinctive enough that finding it in the message could only mean that the
        // password was passed on.
        EXPECT_FALSE(Presenter.Letzte().Inhalt.contains(Geheim));
    }
}

// Sets up no login, unlike the BatchHost fixture. The run has to stop with a message that says so
// instead of reading data without a check of the user.
TEST(BatchHostOhneAnmeldung, MeldetDassDieAnmeldungFehlt)
{
    tSkriptPresenter Presenter;
    const tDemoHostKopie Kopie(tDemoHostKopie::SQLite);
    tQZ4Dat Dat;
    Kopie.Konfiguriere(Dat);
    QByteArray Ausgabe;
    EXPECT_EQ(FuehreHostBatchlaufAus(optionen({"--datenbank", Dat.AdminDaten.VarnikZugriff.DBDateiname, "--benutzer",
                                               "Admin", "--alle-klassen"}),
                                     Ausgabe),
              BatchStatus::EingabeNichtLesbar);
    EXPECT_EQ(Presenter.Letzte().Inhalt,
              "Die Anmeldung von Varnik-Benutzern steht in dieser Version von QZ4 noch nicht zur Verfügung.");
}

// The program as a user starts it, with the password from a file or the environment.
TEST(BatchHostProgramm, AnmeldungUndRechte)
{
    const tDemoHostKopie Kopie(tDemoHostKopie::SQLite);
    tQZ4Dat Dat;
    Kopie.Konfiguriere(Dat);
    QTemporaryDir Ordner;
    const QString PasswortDatei = Ordner.filePath("passwort.txt");
    QFile Datei(PasswortDatei);
    ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
    // The line break at the end, as a text editor would leave it, must not count as part of the
    // password.
    Datei.write(kPasswort.toUtf8() + "\n");
    // Closing flushes the text to disk before the child process reads it.
    Datei.close();
    const struct
    {
        QStringList Argumente;
        const char* Passwort; // in QZ4_PASSWORT
        int Status;
        const char* Meldung; // on stderr
    } Faelle[] = {
        {{"--benutzer", "kra", "--passwort-datei", PasswortDatei, "--alle-klassen"}, "", BatchStatus::Erfolg, ""},
        {{"--benutzer", "KRA", "--klasse", "10a"},
         "falsch",
         BatchStatus::EingabeNichtLesbar,
         "Anmeldung als 'KRA' fehlgeschlagen: Passwort falsch"},
        {{"--benutzer", "KRA", "--klasse", "09a"},
         "Demo-Schule-2024",
         BatchStatus::EingabeNichtLesbar,
         "Zugriff auf die Prognose- und Leistungsdaten der Klasse '09a' nicht gestattet!"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Argumente.join(u' ').toStdString());
        QProcess P;
        // Starts from the present environment, so the child keeps search paths and the like; only
        // the password variable is replaced.
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert("QZ4_PASSWORT", F.Passwort);
        P.setProcessEnvironment(Umgebung);
        P.start(QZ4_PROGNOSE_EXE,
                QStringList{"--datenbank", Dat.AdminDaten.VarnikZugriff.DBDateiname, "--format", "json"} + F.Argumente);
        // More than Qt's default of 30 seconds, since the child has to start, log in and compute a
        // class.
        ASSERT_TRUE(P.waitForFinished(60000));
        // The process hands the batch status on as its exit code.
        EXPECT_EQ(P.exitCode(), F.Status);
        const QByteArray Ausgabe = P.readAllStandardOutput();
        if (F.Status == BatchStatus::Erfolg)
            EXPECT_EQ(QJsonDocument::fromJson(Ausgabe).array().size(), 26);
        else
            EXPECT_TRUE(Ausgabe.isEmpty());
        EXPECT_TRUE(QString::fromUtf8(P.readAllStandardError()).contains(QString::fromUtf8(F.Meldung)));
    }
}

TEST(BatchHostOptionen, Aufrufe)
{
    struct tFall
    {
        QStringList Argumente;
        QString Fehler; // empty: valid
    };
    // The first two cases are used again by index after the loop, so new ones belong behind them.
    const tFall Faelle[] = {
        {{"--datenbank", "v.udl", "--benutzer", "KRA", "--klasse", "10a", "--klasse", "09a"}, ""},
        {{"--datenbank=v.udl", "--benutzer=KRA", "--alle-klassen", "--lernabschnitt", "2024.2", "--zurueckschreiben"},
         ""},
        {{"--datenbank", "v.udl", "--benutzer", "KRA"},
         "Mit --datenbank genau eines von --klasse oder --alle-klassen angeben"},
        {{"--datenbank", "v.udl", "--benutzer", "KRA", "--klasse", "10a", "--alle-klassen"},
         "Mit --datenbank genau eines von --klasse oder --alle-klassen angeben"},
        {{"--datenbank", "v.udl", "--klasse", "10a"}, "Mit --datenbank fehlt --benutzer"},
        {{"--datenbank", "v.udl", "--benutzer", "KRA", "--klasse", "10a", "k.qz4l"},
         "Mit --datenbank ist keine Notentabelle erlaubt, angegeben: k.qz4l"},
        {{"--datenbank", "v.udl", "--benutzer", "KRA", "--klasse", "10a", "--lernabschnitt", "2024/2"},
         "Ungültiger Wert für --lernabschnitt: '2024/2'"},
        {{"--datenbank", "v.udl", "--benutzer", "KRA", "--klasse", "10a", "--format", "notendatei"},
         "Das Format notendatei gibt es nur für eine Notentabelle"},
        {{"--klasse", "10a", "k.qz4l"},
         "--klasse, --alle-klassen, --lernabschnitt, --benutzer und --zurueckschreiben gelten nur mit --datenbank"},
    };
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Argumente.join(u' ').toStdString());
        const tBatchAufruf a = LiesBatchOptionen(F.Argumente);
        EXPECT_EQ(a.Fehler, F.Fehler);
        // A call yields either options or an error text, not both.
        EXPECT_EQ(a.Optionen.has_value(), F.Fehler.isEmpty());
    }
    const tBatchOptionen o = *LiesBatchOptionen(Faelle[1].Argumente).Optionen;
    EXPECT_TRUE(o.AlleKlassen && o.Zurueckschreiben);
    // The period 2024.2 is split at the dot into year and section; the same with a slash is
    // refused in the list above.
    EXPECT_EQ(o.LASchuljahr, 2024);
    EXPECT_EQ(o.LAAbschnitt, 2);
    // A repeated --klasse adds to the list, and the order given is kept: 10a stays before 09a.
    EXPECT_EQ(LiesBatchOptionen(Faelle[0].Argumente).Optionen->Klassen, (QStringList{"10a", "09a"}));
}
