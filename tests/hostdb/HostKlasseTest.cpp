/*
 * Follows a class from the host database into the class table and back: load, compute, mark, save,
 * then read the stored columns again. The parameterized tests run once for each database engine on
 * a copy made in SetUp, while the engine comparison and the lost server name their engines
 * themselves. Messages go to a scripted presenter, which must be given its answer before the save
 * that asks the question. A save returns a tally, and its counts are compared with the 26 students
 * of class 10a.
 */
#include "HostKlasse.h"
#include "app/messages/Fortschritt.h"
#include "engine/Prognose.h"
#include "hostdb/LernabschnittLeistungsdaten.h"
#include "hostdb/Zurueckschreiben.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <gtest/gtest.h>

namespace {

// Calls Aktion after the given step of the run.
class tFortschrittMitAktion : public tFortschritt
{
public:
    tFortschrittMitAktion(int Schritt, std::function<void()> Aktion) : m_schritt(Schritt), m_aktion(std::move(Aktion))
    {
    }
    void Start(int, const QString&) override {}
    void Weiter(const QString&) override
    {
        // The counter passes m_schritt a single time, so the action runs once; with 1 it runs at
        // the first Weiter. Start does not reset the counter, so steps add up over several runs.
        if (++m_zaehler == m_schritt)
            m_aktion();
    }
    void Stopp() override {}

private:
    int m_schritt;
    int m_zaehler = 0;
    std::function<void()> m_aktion;
    // Declared last, so counter and action are ready when *this is handed over, and this member is
    // destroyed before m_aktion.
    tEingesetzt<tFortschritt> m_eingesetzt{Fortschritt(), *this};
};

// The table as text: every cell of every row, marker column included.
QStringList tabellenText(const tKlassenTabelle& T)
{
    QStringList Zeilen;
    // Starts at row 0, so the column titles are compared too; column 0 is left out.
    for (int R = 0; R < T.Zeilenzahl(); ++R) {
        QStringList Z;
        for (int C = 1; C < T.Spaltenzahl(); ++C)
            Z << T.Zelle(R, C);
        Zeilen << Z.join(u';');
    }
    return Zeilen;
}

// The parameter is the engine of the copy. Each test body builds its own sessions on Kopie, and
// reads stored values back through Spalte rather than through a session.
class HostKlasse : public ::testing::TestWithParam<tDemoHostKopie::tArt>
{
protected:
    void SetUp() override
    {
        // A new copy object for each test, because several of them update or delete rows.
        Kopie = std::make_unique<tDemoHostKopie>(GetParam());
        // An engine that is not ready skips the test instead of failing it; after a skip in SetUp
        // googletest does not run the test body.
        if (!Kopie->Bereit())
            GTEST_SKIP() << Kopie->Fehlt().toStdString();
    }
    // The period row of student "Nachname" in 10a of 2024/2, as the client reads it.
    QString Spalte(const QString& Spalte, const QString& Nachname, const QString& Vorname)
    {
        return GespeicherterWert(*Kopie, Spalte, Nachname, Vorname);
    }
    // As a member it exists before SetUp makes the copy, and it outlives the sessions that the
    // test bodies hold as locals.
    tSkriptPresenter Presenter;
    std::unique_ptr<tDemoHostKopie> Kopie;
};

// The lambda supplies the last part of the test name, which googletest requires to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, HostKlasse,
                         ::testing::Values(tDemoHostKopie::SQLite, tDemoHostKopie::PostgreSQL, tDemoHostKopie::MariaDB),
                         [](const auto& Info) { return tDemoHostKopie::Name(Info.param); });

} // namespace

// Both engines give the same class table: names, order, cells, stored values.
TEST(HostKlasseLaden, SQLiteUndPostgreSQLGebenDieselbeTabelle)
{
    tSkriptPresenter Presenter;
    const tDemoHostKopie Lite(tDemoHostKopie::SQLite);
    const tDemoHostKopie Pg(tDemoHostKopie::PostgreSQL);
    if (!Pg.Bereit())
        GTEST_SKIP() << Pg.Fehlt().toStdString();
    const tFesteRechte Rechte = tFesteRechte::Administrator();
    tHostSitzung A(Lite, Rechte);
    tHostSitzung B(Pg, Rechte);
    ASSERT_TRUE(A.Lade("10a"));
    ASSERT_TRUE(B.Lade("10a"));
    // Rows are compared in place, so a different sort order between the engines fails here as well
    // as a different cell.
    EXPECT_EQ(tabellenText(A.Tabelle), tabellenText(B.Tabelle));
    // Has to stop the test on a difference, since the loop uses one index for both lists.
    ASSERT_EQ(A.Dat->KlasseLeistungsdaten.AnzahlLD(), B.Dat->KlasseLeistungsdaten.AnzahlLD());
    // Schueler counts from 1, unlike the zero-based list Noten below.
    for (int SI = 1; SI <= A.Dat->KlasseLeistungsdaten.AnzahlLD(); ++SI) {
        const taKLeistungsDaten& a = *A.Dat->KlasseLeistungsdaten.Schueler(SI);
        const taKLeistungsDaten& b = *B.Dat->KlasseLeistungsdaten.Schueler(SI);
        EXPECT_EQ(a.NachVorName, b.NachVorName);
        EXPECT_EQ(a.Konferenzdatum, b.Konferenzdatum) << a.NachVorName.toStdString();
        EXPECT_EQ(a.ZeugnisDatum, b.ZeugnisDatum);
        EXPECT_EQ(a.sKLehrer_ID, b.sKLehrer_ID);
        EXPECT_EQ(a.ZeugnisBem, b.ZeugnisBem);
        // Same reason as for the students: FI indexes both grade lists.
        ASSERT_EQ(a.Noten.size(), b.Noten.size());
        for (int FI = 0; FI < a.Noten.size(); ++FI) {
            EXPECT_EQ(a.Noten[FI].Fach, b.Noten[FI].Fach);
            EXPECT_EQ(a.Noten[FI].Zuweisung, b.Noten[FI].Zuweisung);
            EXPECT_EQ(a.Noten[FI].WarnDatum, b.Noten[FI].WarnDatum);
            EXPECT_EQ(a.Noten[FI].FFS_G, b.Noten[FI].FFS_G);
        }
    }
    EXPECT_TRUE(Presenter.Meldungen().isEmpty());
}

TEST_P(HostKlasse, LaedtDieKlasseSortiertUndOhneDieAusgelassenenZeilen)
{
    // Klassenleitung fills Sehen and Prognose but leaves Noten empty, which gives the two flags
    // checked at the end: forecasts allowed, grades not.
    const tFesteRechte Rechte = tFesteRechte::Klassenleitung("10a");
    tHostSitzung S(*Kopie, Rechte);
    ASSERT_TRUE(S.Lade("10a"));
    const tKlasseLeistungsdaten& K = S.Dat->KlasseLeistungsdaten;
    EXPECT_EQ(K.AnzahlLD(), 26); // as the grade file: status 3, 0 and deleted students stay out
    // The 26 students and the header row.
    EXPECT_EQ(S.Tabelle.Zeilenzahl(), 27);
    // Compares neighbours with "not greater", so two students of the same name would be accepted
    // in either order.
    for (int SI = 2; SI <= K.AnzahlLD(); ++SI)
        EXPECT_LE(QString::localeAwareCompare(K.Schueler(SI - 1)->NachVorName, K.Schueler(SI)->NachVorName), 0);
    for (const taKLeistungsDaten& L : K.LD) {
        EXPECT_GT(L.LAID, 0);
        // A remark that begins with a brace would still be RTF source; it has to arrive as plain
        // text.
        EXPECT_FALSE(L.ZeugnisBem.startsWith(u'{'));
        for (const taNote& N : L.Noten)
            EXPECT_NE(N.Fach, u"TX") << "Zeugnisfach";
    }
    // A successful load moves the mode on from amND, which the session's constructor sets.
    EXPECT_EQ(S.Dat->Parameter.Steuerung.AnalyseModus, amVarnik);
    EXPECT_EQ(S.Dat->Parameter.Steuerung.POIDVarnikKlasse, 0); // grade 10 in 2024: KLW-SI 05
    EXPECT_EQ(S.Tabelle.AktPruefOrdID(), 0);
    EXPECT_TRUE(S.Tabelle.UserDarfPrognoseAendern);
    EXPECT_FALSE(S.Tabelle.UserDarfNotenAendern);
    EXPECT_TRUE(Presenter.Meldungen().isEmpty());
}

TEST_P(HostKlasse, ZieldifferentesLernenFolgtDerEinstellung)
{
    const tFesteRechte Rechte = tFesteRechte::Administrator();
    tHostSitzung Mit(*Kopie, Rechte);
    ASSERT_TRUE(Mit.Lade("10b"));
    tHostSitzung Ohne(*Kopie, Rechte);
    // Must be off before Lade, which builds the list counted below. Mit keeps the default, and the
    // strict comparison needs at least one student in 10b whom the switch leaves out.
    Ohne.Dat->Parameter.Allgemein.ZielDifferentesLernen = false;
    ASSERT_TRUE(Ohne.Lade("10b"));
    EXPECT_LT(Ohne.Dat->KlasseLeistungsdaten.AnzahlLD(), Mit.Dat->KlasseLeistungsdaten.AnzahlLD());
}

TEST_P(HostKlasse, MeldungenBeimLaden)
{
    tFesteRechte Rechte = tFesteRechte::Klassenleitung("10a");
    tHostSitzung S(*Kopie, Rechte);
    EXPECT_FALSE(S.Lade("09a"));
    EXPECT_EQ(Presenter.Letzte().Anweisung,
              "Zugriff auf die Prognose- und Leistungsdaten der Klasse '09a' nicht gestattet!");
    // The refused load leaves the mode as the constructor set it.
    EXPECT_EQ(S.Dat->Parameter.Steuerung.AnalyseModus, amND);
    // Added after the session was built, and the session must still see it. 10HS now passes
    // DarfKlasseSehen, so the second load gets as far as finding no data and ends with a different
    // message.
    Rechte.Sehen << "10HS";
    EXPECT_FALSE(S.Lade("10HS"));
    EXPECT_EQ(Presenter.Letzte().Anweisung, "Keine Leistungsdaten der Klasse '10HS' gefunden!");
    EXPECT_EQ(Presenter.Letzte().Icon, miInformation);
}

// Compute, save as the class teacher, read back with the engine's own client.
TEST_P(HostKlasse, ZurueckschreibenUndWiederLesen)
{
    const tFesteRechte Rechte = tFesteRechte::Klassenleitung("10a");
    tHostSitzung S(*Kopie, Rechte);
    ASSERT_TRUE(S.Lade("10a"));
    S.BerechneUndMarkiere();
    const int R = S.Zeile("Winkler, Arda");
    ASSERT_GT(R, 0);
    // The computed forecast in its short form; the save has to turn it into the host's longer key.
    EXPECT_EQ(S.Tabelle.GetCellByHeader(R, "P", false), "MSA");
    // A changed grade without the grade right stays in the table only.
    const int D = NotenSpalte(S.Tabelle, "D");
    ASSERT_GT(D, 0);
    // Holds the id of the student's period row, not the grade; the query for the stored grade of D
    // further down needs it.
    const QString DVorher = Spalte("ID", "Winkler", "Arda");
    S.Tabelle.SetzeZelle(R, D, "1");

    // Queued beforehand, because the question is asked and answered inside the save call.
    Presenter.Antworte(MeldungsErgebnis::Ja);
    const tZurueckschreibBilanz B = S.Befehle.PrognosedatenZurueckschreiben();
    // The counts below mean something only when the save really ran.
    ASSERT_TRUE(B.Gelaufen);
    EXPECT_EQ(Presenter.Meldungen().first().Titel, "Änderungen speichern");
    EXPECT_EQ(Presenter.Meldungen().first().Anweisung,
              "Schüler markiert insgesamt: 26\rSchüler mit Änderungsvermerk: 26");
    EXPECT_EQ(B.Geschrieben, 26);
    EXPECT_EQ(B.Fehlgeschlagen, 0);
    EXPECT_FALSE(S.Tabelle.HatAenderungen());

    // "MSA" from column P is stored with school form and examination version in front: GE, then
    // KLW-SI05 for version 0, then MSA. The "+" beside it marks the value as a forecast.
    EXPECT_EQ(Spalte("Abschluss", "Winkler", "Arda"), "GE/KLW-SI05/MSA");
    EXPECT_EQ(Spalte("AbschlIstPrognose", "Winkler", "Arda"), "+");
    EXPECT_EQ(Spalte("MoeglNPFaecher", "Winkler", "Arda"), S.Tabelle.GetCellByHeader(R, "NP", false));
    EXPECT_FALSE(Spalte("PruefAlgoErgebnis", "Winkler", "Arda").isEmpty());
    EXPECT_EQ(Spalte("Gesamtnote_NW", "Winkler", "Arda"), S.Tabelle.GetCellByHeader(R, "LBNW", false));
    // Read from the same table without loading again: after the save, its Varnik column has to
    // agree with the stored qualification.
    EXPECT_EQ(S.Tabelle.GetCellByHeader(R, "Varnik", true), "MSA");
    // The cell was set to "1" without the grade right, so the database must still hold another
    // grade.
    EXPECT_NE(Kopie->Lies("SELECT NotenKrz FROM SchuelerLeistungsdaten ld JOIN EigeneSchule_Faecher f ON f.ID = "
                          "ld.Fach_ID WHERE f.FachKrz = 'D' AND ld.Abschnitt_ID = " +
                          DVorher),
              "1");

    // Loaded again: the saved forecasts, no markers; a second save writes nothing.
    tHostSitzung Neu(*Kopie, Rechte);
    ASSERT_TRUE(Neu.Lade("10a"));
    const int R2 = Neu.Zeile("Winkler, Arda");
    EXPECT_EQ(Neu.Tabelle.GetCellByHeader(R2, "P", false), "MSA");
    EXPECT_FALSE(Neu.Tabelle.HatAenderungen());
    Neu.BerechneUndMarkiere();
    // Drops the messages of the first save, so that Letzte below can only belong to the second.
    Presenter.Leeren();
    Presenter.Antworte(MeldungsErgebnis::Ja);
    // Taken just before the save; the global count is a second witness beside the tally's own
    // Updates.
    const int UpdatesVorher = GesendeteUpdates();
    const tZurueckschreibBilanz B2 = Neu.Befehle.PrognosedatenZurueckschreiben();
    // Two endings are accepted. If computing left change markers, the save runs and finds nothing
    // that differs; if it left none, the save stops with the message. In both cases no update may
    // be sent.
    if (B2.Gelaufen) {
        EXPECT_EQ(B2.Geschrieben, 0);
        EXPECT_EQ(B2.Updates, 0);
    } else {
        EXPECT_EQ(Presenter.Letzte().Anweisung, "Sie haben keinen Schüler mit einem Änderungsvermerk markiert!");
    }
    EXPECT_EQ(GesendeteUpdates(), UpdatesVorher);
}

// A row deleted in the host fails for that student only; he keeps his marker.
TEST_P(HostKlasse, FehlgeschlageneZeileBehaeltDenVermerk)
{
    const tFesteRechte Rechte = tFesteRechte::Klassenleitung("10a");
    tHostSitzung S(*Kopie, Rechte);
    ASSERT_TRUE(S.Lade("10a"));
    S.BerechneUndMarkiere();
    // Found before the deletion and still valid afterwards, since the table keeps its rows when
    // the database loses them.
    const int R = S.Zeile("Winkler, Arda");
    // The dependent rows go first and the period row last: they refer to it, and Spalte reads the
    // id from that very row, so it must still exist for each lookup.
    for (const char* Tabelle : {"SchuelerLeistungsdaten", "SchuelerZuweisungen", "SchuelerLD_PSFachBem"})
        ASSERT_TRUE(Kopie->Fuehre(QStringLiteral("DELETE FROM ") + Tabelle +
                                  " WHERE Abschnitt_ID = " + Spalte("ID", "Winkler", "Arda")));
    ASSERT_TRUE(Kopie->Fuehre("DELETE FROM SchuelerLernabschnittsdaten WHERE ID = " + Spalte("ID", "Winkler", "Arda")));
    Presenter.Antworte(MeldungsErgebnis::Ja);
    const tZurueckschreibBilanz B = S.Befehle.PrognosedatenZurueckschreiben();
    // One failure and 25 written make up the 26 marked students; the failed row does not stop the
    // run.
    EXPECT_EQ(B.Fehlgeschlagen, 1);
    EXPECT_EQ(B.Geschrieben, 25);
    // The kept marker leaves the row open for another save.
    EXPECT_TRUE(S.Tabelle.HatAenderungsvermerk(R));
    EXPECT_EQ(Presenter.Letzte().Anweisung,
              "Die Änderungen von 1 Schüler konnten nicht gespeichert werden; ihr Änderungsvermerk bleibt erhalten.");
    // Another student's forecast is in the database, so the failure did not undo the other writes.
    EXPECT_EQ(Spalte("AbschlIstPrognose", "Lange", "Johanna"), "+");
}

// The server goes away after the first student: the run ends at once with one message, the rest keep their markers.
TEST(HostKlasseServer, ServerWeg)
{
    tSkriptPresenter Presenter;
    // This case needs a server that can refuse further work, which an SQLite file does not have.
    const tDemoHostKopie Pg(tDemoHostKopie::PostgreSQL);
    if (!Pg.Bereit())
        GTEST_SKIP() << Pg.Fehlt().toStdString();
    const tFesteRechte Rechte = tFesteRechte::Klassenleitung("10a");
    tHostSitzung S(Pg, Rechte);
    ASSERT_TRUE(S.Lade("10a"));
    S.BerechneUndMarkiere();
    // Put in place after loading and computing, so that progress steps reported there cannot use
    // up step 1. It must stay alive during the save, where the first Weiter locks the database.
    const tFortschrittMitAktion Fortschritt(1, [&] { Pg.SperreDatenbank(); });
    Presenter.Antworte(MeldungsErgebnis::Ja);
    const tZurueckschreibBilanz B = S.Befehle.PrognosedatenZurueckschreiben();
    // The first student is written before the lock, the second meets it and fails, and the other
    // 24 are not tried: 1 + 1 + 24 = 26.
    EXPECT_EQ(B.Geschrieben, 1);
    EXPECT_EQ(B.Fehlgeschlagen, 1);
    EXPECT_EQ(B.NichtVersucht, 24);
    EXPECT_EQ(B.Abbruch, tAbbruchGrund::VerbindungWeg);
    int MitVermerk = 0;
    for (int R = 1; R < S.Tabelle.Zeilenzahl(); ++R)
        MitVermerk += S.Tabelle.HatAenderungsvermerk(R) ? 1 : 0;
    // The failed student and the 24 not tried; only the written one has lost his marker.
    EXPECT_EQ(MitVermerk, 25);
    // The question, then the one message of the end.
    ASSERT_EQ(Presenter.Meldungen().size(), 2);
    const auto& M = Presenter.Letzte();
    EXPECT_EQ(M.Titel, "Änderungen speichern");
    EXPECT_EQ(M.Anweisung, "Die Verbindung zur Varnik-Datenbank ist abgebrochen!");
    EXPECT_TRUE(M.Inhalt.contains("Geschrieben: 1 Schüler\rUnverändert: 0 Schüler\rNicht gespeichert: 1 Schüler\r"
                                  "Nicht versucht: 24 Schüler"))
        << M.Inhalt.toStdString();
    EXPECT_EQ(M.Icon, miFehler);
}

// Two tables of one class: the second save of the same grade does not overwrite the first.
TEST_P(HostKlasse, KeinVerlorenesUpdate)
{
    // This test writes a grade, for which the class teacher of the other tests has no right.
    const tFesteRechte Rechte = tFesteRechte::Administrator();
    tHostSitzung A(*Kopie, Rechte);
    tHostSitzung B(*Kopie, Rechte);
    // Both sessions load before either saves, so both start from the same old grade.
    ASSERT_TRUE(A.Lade("10a"));
    ASSERT_TRUE(B.Lade("10a"));
    const int RA = A.Zeile("Winkler, Arda");
    const int RB = B.Zeile("Winkler, Arda");
    // Looked up in A and used for B too, since both tables show the same class with the same
    // columns.
    const int M = NotenSpalte(A.Tabelle, "M");
    const QString Alt = A.Tabelle.Zelle(RA, M);
    // Picks two grades that differ from the old one and from each other: an old "2" gives "3" and
    // "4", an old "4" gives "2" and "5", and an old "3" gives "2" and "4".
    const QString NeuA = Alt == "2" ? "3" : "2";
    const QString NeuB = Alt == "4" ? "5" : "4";
    A.Tabelle.SetzeZelle(RA, M, NeuA);
    // The test sets the change marker itself after writing the cell; an empty text in its place
    // clears it, as a later test does.
    A.Tabelle.SetzeAenderungsvermerk("X", RA, false);
    B.Tabelle.SetzeZelle(RB, M, NeuB);
    B.Tabelle.SetzeAenderungsvermerk("X", RB, false);
    // No row is marked in this test; the current cell is placed on the changed grade in both
    // tables before the saves.
    A.Tabelle.SetzeAktuelleZelle(RA, M);
    B.Tabelle.SetzeAktuelleZelle(RB, M);
    ASSERT_TRUE(A.Tabelle.HatAenderungsvermerk(RA));

    EXPECT_TRUE(A.Befehle.PrognosedatenZurueckschreiben().Gelaufen);
    const QString LAID = Spalte("ID", "Winkler", "Arda");
    const QString Sql = "SELECT ld.NotenKrz FROM SchuelerLeistungsdaten ld JOIN EigeneSchule_Faecher f ON f.ID = "
                        "ld.Fach_ID WHERE f.FachKrz = 'M' AND ld.Abschnitt_ID = " +
                        LAID;
    EXPECT_EQ(Kopie->Lies(Sql), NeuA);

    Presenter.Leeren();
    const tZurueckschreibBilanz Zweite = B.Befehle.PrognosedatenZurueckschreiben();
    // The stored grade no longer equals the one B loaded, so B's value must not replace it.
    EXPECT_EQ(Kopie->Lies(Sql), NeuA);
    // A conflict counts as a failed student and is also listed as "student: subject".
    EXPECT_EQ(Zweite.Fehlgeschlagen, 1);
    ASSERT_EQ(Zweite.Konflikte, QStringList{"Winkler, Arda: M"});
    // B's change stays marked as unsaved instead of being dropped silently.
    EXPECT_TRUE(B.Tabelle.HatAenderungsvermerk(RB));
    // Guards the calls to first() below, which need a list that is not empty.
    ASSERT_GE(Presenter.Meldungen().size(), 1);
    EXPECT_EQ(Presenter.Meldungen().first().Anweisung, "Noten wurden inzwischen in Varnik geändert!");
    EXPECT_TRUE(Presenter.Meldungen().first().Inhalt.contains("Winkler, Arda: M"));
}

// The conditions before anything is written, each with its message.
TEST_P(HostKlasse, BedingungenDesSpeicherns)
{
    tFesteRechte Rechte = tFesteRechte::Klassenleitung("10a");
    tHostSitzung S(*Kopie, Rechte);
    ASSERT_TRUE(S.Lade("10a"));
    // Makes all rows fit for saving, so that each refusal below comes from the one condition
    // changed just before it. The condition is then put back for the next block.
    S.BerechneUndMarkiere();

    // The class belongs to version 0; with 1 chosen, the save is refused for this grade level.
    S.Tabelle.SetzeAktPruefOrdID(1);
    EXPECT_FALSE(S.Befehle.PrognosedatenZurueckschreiben().Gelaufen);
    EXPECT_EQ(Presenter.Letzte().Titel, "Speichern");
    EXPECT_EQ(Presenter.Letzte().Anweisung,
              "Das Speichern von Prognosedaten auf Grundlage der Prüfungsordnung KLW-SI 20 ist für diesen Jahrgang "
              "nicht möglich!");
    S.Tabelle.SetzeAktPruefOrdID(0);

    // Changes the flag in the table and leaves Rechte alone: the save has to heed the flag.
    S.Tabelle.UserDarfPrognoseAendern = false;
    EXPECT_FALSE(S.Befehle.PrognosedatenZurueckschreiben().Gelaufen);
    EXPECT_EQ(Presenter.Letzte().Anweisung, "Keine Berechtigung!");
    EXPECT_EQ(Presenter.Letzte().Inhalt, "Sie haben keine Berechtigung die Änderungen zu speichern!");
    S.Tabelle.UserDarfPrognoseAendern = true;

    // A past period: the class teacher is refused, a host administrator may save.
    S.Dat->Abschnitt = 1;
    // The chosen section 1 no longer matches the host's current section 2.
    EXPECT_FALSE(S.Befehle.PrognosedatenZurueckschreiben().Gelaufen);
    EXPECT_EQ(Presenter.Letzte().Anweisung,
              "Das Zurückspeichern von Prognosedaten ist nur im aktuellen Varnik-Lernabschnitt möglich!");
    EXPECT_EQ(Presenter.Letzte().Icon, miWarnung);
    // The running session picks up the changed right. For an administrator the refusal becomes a
    // question, and the answer Nein keeps the rows unsaved for the checks that follow.
    Rechte.Admin = true;
    Presenter.Antworte(MeldungsErgebnis::Nein);
    S.Befehle.PrognosedatenZurueckschreiben();
    EXPECT_EQ(Presenter.Letzte().Inhalt, "Änderungen durchführen?");
    S.Dat->Abschnitt = 2;

    for (int R = 1; R < S.Tabelle.Zeilenzahl(); ++R)
        S.Tabelle.SetzeMarke(R, tMarke::Aus);
    S.Tabelle.SetzeMarke(1, tMarke::An);
    // Row 1 is now marked but has no change marker. The two are separate, and a row needs both to
    // be saved.
    S.Tabelle.SetzeAenderungsvermerk(QString(), 1, false);
    EXPECT_FALSE(S.Befehle.PrognosedatenZurueckschreiben().Gelaufen);
    EXPECT_EQ(Presenter.Letzte().Anweisung, "Sie haben keinen Schüler mit einem Änderungsvermerk markiert!");
}

// Single writes: the forecast key of the value's version wins, an equal key sends nothing.
TEST_P(HostKlasse, EinzelneSchreibvorgaenge)
{
    const tFesteRechte Rechte = tFesteRechte::Administrator();
    tHostSitzung S(*Kopie, Rechte);
    ASSERT_TRUE(S.Lade("10a"));
    const int LAID = Spalte("ID", "Winkler", "Arda").toInt();
    // The row is on version SI05 while the value written below carries SI20, so the test can tell
    // which version decides the key.
    ASSERT_EQ(Spalte("PruefOrdnung", "Winkler", "Arda"), "GE/KLW-SI05/");
    // Sets the forecast sign to "-", so that a "+" afterwards must come from the write.
    ASSERT_TRUE(Kopie->Fuehre(
        QStringLiteral("UPDATE SchuelerLernabschnittsdaten SET AbschlIstPrognose = '-' WHERE ID = %1").arg(LAID)));
    EXPECT_EQ(SpeicherLernabschnittsDaten(S.DM, LAID, "GE/KLW-SI20/MSAQ", "Prognose", 0),
              tSchreibErgebnis::Geschrieben);
    EXPECT_EQ(Spalte("Abschluss", "Winkler", "Arda"), AbschlussZuHostSchluessel("GE/KLW-SI20/MSAQ", QString()));
    EXPECT_EQ(Spalte("AbschlIstPrognose", "Winkler", "Arda"), "+");
    // The sign is "-" again while the qualification stays as written. The same value must now be
    // found equal, and the surviving "-" shows that the row was not touched.
    ASSERT_TRUE(Kopie->Fuehre(
        QStringLiteral("UPDATE SchuelerLernabschnittsdaten SET AbschlIstPrognose = '-' WHERE ID = %1").arg(LAID)));
    EXPECT_EQ(SpeicherLernabschnittsDaten(S.DM, LAID, "GE/KLW-SI20/MSAQ", "Prognose", 0),
              tSchreibErgebnis::Unveraendert);
    EXPECT_EQ(Spalte("AbschlIstPrognose", "Winkler", "Arda"), "-");
    // An id without a row gives Fehlt.
    EXPECT_EQ(SpeicherLernabschnittsDaten(S.DM, 999999, "1", "LBNW", 0), tSchreibErgebnis::Fehlt);
    // The row exists, but "Klasse" is not a field that may be written back; the result is Fehlt
    // too, and the column keeps its value.
    EXPECT_EQ(SpeicherLernabschnittsDaten(S.DM, LAID, "x", "Klasse", 0), tSchreibErgebnis::Fehlt);
    EXPECT_EQ(Spalte("Klasse", "Winkler", "Arda"), "10a");
    // Single writes report through their return value and show no message.
    EXPECT_TRUE(Presenter.Meldungen().isEmpty());
}
