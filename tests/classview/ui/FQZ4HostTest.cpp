/*
 * Runs the main window on a copy of the demo host database and checks who may load, calculate,
 * save, print and configure. Each test or loop pass builds its own tHostFenster, logs a demo user
 * in with MeldeAn and only then loads a class, so nothing carries over between users. Results are
 * checked in three places: the table's mode and change state, the scripted messages, and the
 * database copy itself, read past the window. Answers to questions are queued before the action
 * that asks them, since the action runs through before the test goes on.
 */
#include "DemoHostFenster.h"
#include "app/messages/ListenAuswahl.h"
#include "single/VarnikHostDienste.h"
#include "support/Eingesetzt.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// The real window on a copy of the demo school's host database: a host
// user's class loaded, its info line and status, a forecast written back
// by a class teacher and refused to the head of school.

namespace {

struct tHostFenster : tDemoHostFenster
{
    // Joins the texts of the status bar's labels with bars. A search text with a bar at both ends
    // therefore pins neighbouring labels and their order, as in the test that changes the user.
    QString Status() const
    {
        QStringList texte;
        for (const QLabel* l : Fenster.statusBar()->findChildren<QLabel*>())
            texte << l->text();
        return texte.join(u'|');
    }

    // Counts in the database copy, not in the table, and for class 10a in 2024/2 whatever class
    // the window shows. The result is text: "0" before a save, "26" once the forecasts of the
    // whole class are written.
    QString Prognosen() const
    {
        return Kopie.Lies("SELECT count(*) FROM SchuelerLernabschnittsdaten WHERE Klasse = '10a' AND Jahr = 2024 "
                          "AND Abschnitt = 2 AND AbschlIstPrognose = '+'");
    }
};

} // namespace

TEST(FQZ4Host, KlassenleitungSpeichertSchulleitungNicht)
{
    // clang-format off
    struct Fall { const char* benutzer; bool darfRechnen; };
    const Fall faelle[] = {{"KRA", true}, {"OVK", false}};
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.benutzer);
        // A new copy for each user, so the 26 forecasts saved in the first pass do not count in
        // the second.
        tHostFenster h;
        ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
        ASSERT_TRUE(h.MeldeAn(f.benutzer));
        h.Fenster.HostKlasseLaden("10a");
        h.Fenster.Zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.Fenster));

        tKlassenTabelle& t = h.Fenster.Tabelle();
        ASSERT_EQ(t.Modus(), amVarnik);
        EXPECT_EQ(t.Zeilenzahl(), 27);
        const QLabel* info = h.Fenster.findChild<QLabel*>("InfoZeile");
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->isVisible());
        EXPECT_TRUE(info->text().contains("Albrecht")) << qPrintable(info->text());
        EXPECT_TRUE(h.Status().contains("Varnik-Klasse: <B>10a</B>")) << qPrintable(h.Status());
        EXPECT_TRUE(h.Status().contains("Varnik: UDL: ")) << qPrintable(h.Status());
        // Loading has to be silent; the count of 1 further down rests on this.
        EXPECT_TRUE(h.Meldungen.Meldungen().isEmpty());

        const QString vorher = h.Prognosen();
        EXPECT_EQ(vorher, "0");
        for (int r = 1; r < t.Zeilenzahl(); ++r)
            t.SetzeMarke(r, tMarke::An);
        h.Fenster.Aktion("Action_PrognoseBerechnen")->trigger();
        // The refusal is one message and leaves the database as it was. The rest of the pass needs
        // calculated data, so it ends here.
        if (!f.darfRechnen) {
            ASSERT_EQ(h.Meldungen.Meldungen().size(), 1);
            EXPECT_EQ(h.Meldungen.Letzte().Anweisung, "Keine Berechtigung!");
            EXPECT_EQ(h.Prognosen(), vorher);
            continue;
        }
        h.Meldungen.Antworte(MeldungsErgebnis::Ja);
        h.Meldungen.Antworte(MeldungsErgebnis::OK);
        h.Fenster.Aktion("Action_PrognosedatenSave")->trigger();
        EXPECT_EQ(h.Prognosen(), "26");
        EXPECT_FALSE(t.HatUngesicherteAenderungen());

        // Closing a host class closes the database too; the info line goes with the class.
        h.Fenster.Aktion("Action_FileClose")->trigger();
        EXPECT_EQ(t.Modus(), amND);
        EXPECT_FALSE(h.DM.IstVarnikDBOffen());
        EXPECT_FALSE(info->isVisible());
    }
}

// Only QZ4Admin configures the access; a class shown is offered for saving
// first and closed once the access was saved.
TEST(FQZ4Host, VarnikZugriffFragtZuerstUndSchliesstDieKlasse)
{
    tHostFenster h;
    ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
    QStringList schritte;
    // Stands in for the access window: notes that it was reached and reports the access as saved.
    ASSERT_TRUE(h.MeldeAn("ADMIN", [&] {
        schritte << "Konfigurieren";
        return true;
    }));
    h.Fenster.HostKlasseLaden("10a");
    ASSERT_EQ(h.Fenster.Tabelle().Modus(), amVarnik);
    QAction* zugriff = h.Fenster.Aktion("Action_VarnikZugriff");

    // The ADMIN login alone is not enough: B_InternAdmin is set only further down, so the command
    // is refused before the access window.
    zugriff->trigger();
    ASSERT_EQ(h.Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(h.Meldungen.Letzte().Inhalt, "Nur für den QZ4-Administrator!");
    EXPECT_TRUE(schritte.isEmpty());
    EXPECT_EQ(h.Fenster.Tabelle().Modus(), amVarnik);

    // QZ4Admin with an unsaved change: cancelling the save question changes nothing.
    h.Dat.BenutzerDaten.B_InternAdmin = true;
    // The calculated forecast of row 1 is the unsaved change that the save question needs.
    h.Fenster.Tabelle().SetzeMarke(1, tMarke::An);
    h.Fenster.Aktion("Action_PrognoseBerechnen")->trigger();
    ASSERT_TRUE(h.Fenster.Tabelle().HatUngesicherteAenderungen());
    h.Meldungen.Leeren();
    h.Meldungen.Antworte(MeldungsErgebnis::Abbrechen);
    zugriff->trigger();
    EXPECT_EQ(h.Meldungen.Letzte().Inhalt, "Änderungen speichern?");
    EXPECT_TRUE(schritte.isEmpty());

    // Not saved: the access window, then the class is gone and the database open again.
    h.Meldungen.Antworte(MeldungsErgebnis::Nein);
    zugriff->trigger();
    // One entry in total: neither the refusal nor the cancelled question got as far as the access
    // window.
    EXPECT_EQ(schritte, QStringList{"Konfigurieren"});
    EXPECT_EQ(h.Fenster.Tabelle().Modus(), amND);
    EXPECT_TRUE(h.Dat.Parameter.Steuerung.VarnikKlasse.isEmpty());
    EXPECT_TRUE(h.DM.IstVarnikDBOffen());
    // After Nein the count is unchanged: the calculated forecast was dropped, not written.
    EXPECT_EQ(h.Prognosen(), "0");
}

// What the single analysis of a host class shows besides the grades.
TEST(FQZ4Host, HistorieUndFotoFuerDieEinzelanalyse)
{
    tHostFenster h;
    ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
    ASSERT_TRUE(h.MeldeAn("ADMIN"));
    // Grade 08 in 2024 goes by KLW-SI 20: the window switches to it.
    h.Fenster.HostKlasseLaden("08a");
    EXPECT_EQ(h.Fenster.Tabelle().AktPruefOrdID(), 1);

    tVarnikHostDienste dienste(h.DM, h.Dat);
    // Closed on purpose, so that DatenbankBereit(true) has to open the database again; the queries
    // below need it open.
    h.DM.CloseDBVarnik();
    EXPECT_TRUE(dienste.DatenbankBereit(true));

    const QList<tSchuelerAbschnitt> historie = dienste.Schuelerhistorie(1025);
    ASSERT_EQ(historie.size(), 1); // only the periods with a forecast
    EXPECT_EQ(historie[0].Jahr, "2024");
    EXPECT_EQ(historie[0].Abschnitt, "1");
    EXPECT_EQ(historie[0].Klasse, "09a");
    EXPECT_EQ(historie[0].Abschluss, "MSAQ");
    EXPECT_TRUE(dienste.Schuelerhistorie(999999).isEmpty());

    EXPECT_FALSE(dienste.SchuelerFoto(1001).isEmpty());
    EXPECT_TRUE(dienste.SchuelerFoto(1025).isEmpty());
}

namespace {

// The selection window of the test: answers from a list, records the titles.
struct tSkriptAuswahl : tAuswahlPresenter
{
    // Taken from the front, one per question. An empty list means the user cancels, and Ergebnis
    // is then left untouched.
    QStringList Antworten;
    QStringList Titel;
    tAuswahlAusgang Waehle(const tAuswahlFrage& Frage, QString& Ergebnis) override
    {
        Titel << Frage.Titel;
        if (Antworten.isEmpty())
            return tAuswahlAusgang::Abgebrochen;
        Ergebnis = Antworten.takeFirst();
        return tAuswahlAusgang::Bestaetigt;
    }
};

} // namespace

// Another learning period through the selection window, then a class of it:
// outside the host's current period only a host administrator may change anything.
TEST(FQZ4Host, LernabschnittUndKlasseWaehlen)
{
    tHostFenster h;
    ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
    tSkriptAuswahl auswahl;
    // Must come after auswahl: locals are destroyed in reverse order, so auswahl still exists
    // while eingesetzt is taken down.
    tEingesetzt<tAuswahlPresenter> eingesetzt(AuswahlPresenter(), auswahl);
    ASSERT_TRUE(h.MeldeAn("MEI"));
    // One action asks twice: first for the period, then for a class of it. Two titles noted and no
    // answer left show that both questions came.
    auswahl.Antworten = QStringList{"2023.1", "09a"};
    h.Fenster.Aktion("Action_LernabschnittFestlegen")->trigger();
    EXPECT_EQ(auswahl.Titel.size(), 2);
    EXPECT_TRUE(auswahl.Antworten.isEmpty());
    EXPECT_EQ(h.Dat.Schuljahr, 2023);
    EXPECT_EQ(h.Dat.Abschnitt, 1);
    tKlassenTabelle& t = h.Fenster.Tabelle();
    ASSERT_EQ(t.Modus(), amVarnik);
    EXPECT_EQ(h.Dat.Parameter.Steuerung.VarnikKlasse, "09a");
    // The host's current period is 2024/2, so 2023/1 may be read but not changed by this user.
    EXPECT_FALSE(t.UserDarfPrognoseAendern);
    EXPECT_TRUE(h.Status().contains("2023/24-1")) << qPrintable(h.Status());
}

// "Benutzer anmelden": the class of the user before is put away, the new
// user's periods and classes are read and the start chooser offers them.
TEST(FQZ4Host, BenutzerWechseln)
{
    tHostFenster h;
    ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
    ASSERT_TRUE(h.MeldeAn("KRA"));
    h.Fenster.HostKlasseLaden("10a");
    ASSERT_EQ(h.Fenster.Tabelle().Modus(), amVarnik);

    // Cancelled: the user before stays.
    h.Fenster.Aktion("Action_BenutzerAnmelden")->trigger();
    // No new login is scripted, so the login counts as cancelled. The class has been put away by
    // then: the user stays, but the mode is amND.
    EXPECT_EQ(h.Dat.BenutzerDaten.B_LoginName, "KRA");
    EXPECT_EQ(h.Fenster.Tabelle().Modus(), amND);

    h.Login.Anmelden("MEI", kDemoPasswort);
    h.Meldungen.Leeren();
    // Choices are numbered from ErsteAuswahl, so + 4 picks the fifth one of the start chooser.
    h.Meldungen.Antworte(MeldungsErgebnis::ErsteAuswahl + 4); // "Abbrechen"
    h.Fenster.Aktion("Action_BenutzerAnmelden")->trigger();
    EXPECT_EQ(h.Dat.BenutzerDaten.B_LoginName, "MEI");
    EXPECT_EQ(h.Dat.slUserLAKlassen.size(), 2);
    EXPECT_TRUE(h.Fenster.Aktion("Action_AnalyseVarnikKlasse")->isEnabled());
    ASSERT_EQ(h.Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(h.Meldungen.Letzte().Titel, "Prognose- / Abschluss - Berechnung");
    EXPECT_TRUE(h.Status().contains("|Meier-Tönnies, Claudia|sKL/KL|2024/25-2|")) << qPrintable(h.Status());
}

// A class the user may not see is refused with its name, and nothing is loaded.
TEST(FQZ4Host, FremdeKlasseVerweigert)
{
    tHostFenster h;
    ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
    ASSERT_TRUE(h.MeldeAn("KRA"));
    // The same user loads 10a in other tests; here it is the class itself that is refused.
    h.Fenster.HostKlasseLaden("09a");
    ASSERT_EQ(h.Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(h.Meldungen.Letzte().Anweisung,
              "Zugriff auf die Prognose- und Leistungsdaten der Klasse '09a' nicht gestattet!");
    EXPECT_EQ(h.Fenster.Tabelle().Modus(), amND);
    EXPECT_FALSE(h.Fenster.findChild<QLabel*>("InfoZeile")->isVisible());
}

namespace {

// The form printing as the window hands over to it.
struct tAufzeichnenderDruck : tFehlendeFensterDienste
{
    QStringList Namen;
    // -1 shows that Formulardruck was not called, as no school year or period has that value.
    int Schuljahr = -1;
    int Abschnitt = -1;
    // Takes the place of the missing print window. Names are kept in the order received, so a test
    // can check the sorting.
    void Formulardruck(const tPrognoseDatenListe& PrognoseDaten, int SJ, int A) override
    {
        for (const tPrognoseDaten& d : PrognoseDaten)
            Namen << d.Nachname;
        Schuljahr = SJ;
        Abschnitt = A;
    }
};

} // namespace

// "Drucken" of a host class prints forms of the marked students; the
// printing window is not there yet and says so.
TEST(FQZ4Host, FormulardruckDerMarkiertenSchueler)
{
    tHostFenster h;
    ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
    ASSERT_TRUE(h.MeldeAn("KRA"));
    h.Fenster.HostKlasseLaden("10a");
    h.Fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.Fenster));
    QAction* formular = h.Fenster.Aktion("Action_Formulardruck");
    EXPECT_TRUE(formular->isVisible());
    auto* knopf = h.Fenster.findChild<QToolButton*>("DruckenKnopf");
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->text(), "Drucken");
    ASSERT_TRUE(knopf->menu());
    QStringList eintraege;
    for (const QAction* a : knopf->menu()->actions())
        eintraege << a->text();
    EXPECT_EQ(eintraege, QStringList({"Formulardruck", "Klassenübersicht drucken"}));
    // The spy shows that a click on the button itself, not only its menu entry, sets off the form
    // printing action.
    QSignalSpy formulare(formular, &QAction::triggered);

    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(formulare.count(), 1);
    ASSERT_EQ(h.Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(h.Meldungen.Letzte().Anweisung, "Kein Schüler markiert!");

    tKlassenTabelle& t = h.Fenster.Tabelle();
    // Marked in the order 3, 1 on purpose: the forms have to come in table order, 1 then 3.
    t.SetzeMarke(3, tMarke::An);
    t.SetzeMarke(1, tMarke::An);
    h.Meldungen.Leeren();
    formular->trigger();
    ASSERT_EQ(h.Meldungen.Meldungen().size(), 1);
    EXPECT_EQ(h.Meldungen.Letzte().Anweisung,
              "Der Formulardruck steht in dieser Version von QZ4 noch nicht zur Verfügung.");
    EXPECT_EQ(h.Dat.dicPrognoseDaten.size(), 2);

    tAufzeichnenderDruck druck;
    h.Fenster.SetzeFensterDienste(&druck);
    h.Meldungen.Leeren();
    QTest::keyClick(&h.Fenster, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(h.Meldungen.Meldungen().isEmpty());
    EXPECT_EQ(druck.Namen, QStringList({t.GetCellByHeader(1, "Name", true), t.GetCellByHeader(3, "Name", true)}));
    EXPECT_EQ(druck.Schuljahr, 2024);
    EXPECT_EQ(druck.Abschnitt, 2);
    // druck was declared after h and is destroyed first, so the window must let go of the pointer
    // before the block ends.
    h.Fenster.SetzeFensterDienste(nullptr);
}

// The refusals of the host commands as the window's keys reach them, each
// with its whole message; the host database keeps its forecasts.
TEST(FQZ4Host, RechteUndVersionVerweigernMitIhrerMeldung)
{
    // With every student marked, a refusal cannot be due to a missing mark.
    const auto klasse10a = [](tHostFenster& h) {
        h.Fenster.HostKlasseLaden("10a");
        for (int r = 1; r < h.Fenster.Tabelle().Zeilenzahl(); ++r)
            h.Fenster.Tabelle().SetzeMarke(r, tMarke::An);
    };
    // F12 switches to examination order 1 and F5 calculates under it. An ASSERT in a lambda leaves
    // only the lambda; the test itself goes on, so the mode is asserted again before the key is
    // pressed.
    const auto unterKLW20Berechnet = [klasse10a](tHostFenster& h) {
        klasse10a(h);
        QTest::keyClick(&h.Fenster, Qt::Key_F12);
        ASSERT_EQ(h.Fenster.Tabelle().AktPruefOrdID(), 1);
        QTest::keyClick(&h.Fenster, Qt::Key_F5);
        ASSERT_TRUE(h.Fenster.Tabelle().HatUngesicherteAenderungen());
    };
    tSkriptAuswahl auswahl;
    tEingesetzt<tAuswahlPresenter> eingesetzt(AuswahlPresenter(), auswahl);
    const auto frueherAbschnitt = [&auswahl](tHostFenster& h) {
        auswahl.Antworten = QStringList{"2023.1", "09a"};
        h.Fenster.Aktion("Action_LernabschnittFestlegen")->trigger();
        ASSERT_EQ(h.Dat.Parameter.Steuerung.VarnikKlasse, "09a");
        h.Fenster.Tabelle().SetzeMarke(1, tMarke::An);
        // Without a change mark the save could be refused for having nothing to write, and the
        // period would not be tested.
        h.Fenster.Tabelle().SetzeAenderungsvermerk("X", 1, false);
    };
    const quint16 ok = MeldungsButton::OK;
    // clang-format off
    struct Fall {
        // Meldung holds title, instruction and content in this order, matching the list built from
        // the message at the end of the loop.
        const char* Name; const char* Benutzer; std::function<void(tHostFenster&)> Vorbereiten;
        QKeyCombination Taste; QStringList Meldung; quint8 Icon; quint16 Buttons;
    };
    const Fall faelle[] = {
        {"Schulleitung speichert", "OVK", klasse10a, Qt::ControlModifier | Qt::Key_S,
         {"Änderungen speichern", "Keine Berechtigung!", "Sie haben keine Berechtigung die Änderungen zu speichern!"},
         miInformation, ok},
        {"Schulleitung rechnet", "OVK", klasse10a, QKeyCombination(Qt::Key_F5),
         {"Prognose ändern", "Keine Berechtigung!", "Sie haben keine Berechtigung die Prognose zu berechnen!"},
         miInformation, ok},
        {"Klassenleitung, andere Prüfungsordnung", "KRA", unterKLW20Berechnet, Qt::ControlModifier | Qt::Key_S,
         {"Speichern",
          "Das Speichern von Prognosedaten auf Grundlage der Prüfungsordnung KLW-SI 20 ist für diesen Jahrgang nicht möglich!",
          "Ändern Sie zunächst (z.B. mit F12) die zugrunde liegende Prüfungsordnung und wiederholen den Vorgang ..."},
         miWarnung, ok}, // a refusal asks nothing

        {"Klassenleitung, früherer Lernabschnitt", "MEI", frueherAbschnitt, Qt::ControlModifier | Qt::Key_S,
         {"", "Das Zurückspeichern von Prognosedaten ist nur im aktuellen Varnik-Lernabschnitt möglich!", ""},
         miWarnung, ok},
        {"Klassenleitung, nichts geändert", "KRA", klasse10a, Qt::ControlModifier | Qt::Key_S,
         {"", "Sie haben keinen Schüler mit einem Änderungsvermerk markiert!", ""}, miInformation, ok},
        {"Klassenleitung, Varnik-Zugriff", "KRA", klasse10a, Qt::AltModifier | Qt::Key_Z,
         {"QZ4 - Zugangskontrolle", "Unzureichende Rechte!", "Nur für den QZ4-Administrator!"}, miInformation, ok},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        tHostFenster h;
        ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
        // The access callback would report success, so in the access case only the missing right
        // can stop the command.
        ASSERT_TRUE(h.MeldeAn(f.Benutzer, [] { return true; }));
        h.Fenster.Zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Fenster));
        f.Vorbereiten(h);
        ASSERT_EQ(h.Fenster.Tabelle().Modus(), amVarnik);
        // Some cases arrive with unsaved changes and some without; the refused key must leave
        // either state as it was.
        const bool geaendert = h.Fenster.Tabelle().HatUngesicherteAenderungen();
        // Messages from the preparation are dropped, so the count of 1 belongs to the key alone.
        h.Meldungen.Leeren();

        QTest::keyClick(&h.Fenster, f.Taste.key(), f.Taste.keyboardModifiers());

        ASSERT_EQ(h.Meldungen.Meldungen().size(), 1);
        const tMeldung& m = h.Meldungen.Letzte();
        EXPECT_EQ(QStringList({m.Titel, m.Anweisung, m.Inhalt}), f.Meldung);
        EXPECT_EQ(m.Icon, f.Icon);
        EXPECT_EQ(m.Buttons, f.Buttons);
        EXPECT_EQ(h.Prognosen(), "0");
        EXPECT_EQ(h.Fenster.Tabelle().HatUngesicherteAenderungen(), geaendert);
        EXPECT_EQ(h.Fenster.Tabelle().Modus(), amVarnik);
    }
}

// A save that wrote everything leaves nothing changed; the save question's
// "Ja" writes the changed rows although none is marked, and the class closes.
TEST(FQZ4Host, GespeichertIstNichtsMehrVeraendertUndJaSchliesst)
{
    // Two ways to the same end: Ctrl+S first, after which closing needs no answer, or closing at
    // once and answering Ja.
    for (const bool mitStrgS : {true, false}) {
        SCOPED_TRACE(mitStrgS ? "Strg+S, dann Strg+W" : "Strg+W, Ja");
        tHostFenster h;
        ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
        ASSERT_TRUE(h.MeldeAn("ADMIN"));
        h.Fenster.HostKlasseLaden("09a");
        h.Fenster.Zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Fenster));
        tKlassenTabelle& t = h.Fenster.Tabelle();
        ASSERT_EQ(t.Modus(), amVarnik);
        int berger = -1;
        // The search stops at the first match; -1 is kept if there is none and fails the ASSERT.
        // Row 0 is the header, so a valid row is above 0.
        for (int r = 1; r < t.Zeilenzahl() && berger < 0; ++r)
            if (t.GetCellByHeader(r, "Name", true) == "Berger")
                berger = r;
        ASSERT_GT(berger, 0);
        h.Dat.Parameter.KlassenAnalyse.EditMode = true;
        h.Fenster.AnsichtAktualisieren();
        auto* gitter = h.Fenster.findChild<QTableView*>("Gitter");
        const int d = t.CbH("D", false);
        gitter->setCurrentIndex(gitter->model()->index(berger - 1, d));
        // Picks a grade that differs from the present one, 3 if it is 4 and 4 otherwise, so the
        // entry is a change whatever the demo data hold.
        const QString neu = t.Zelle(berger, d) == "4" ? "3" : "4";
        ASSERT_TRUE(t.ZelleEingeben(berger, d, neu));
        QTest::keyClick(&h.Fenster, Qt::Key_F5);
        ASSERT_TRUE(t.HatUngesicherteAenderungen());
        // No row is marked, which is the point: saving has to find the row by its change and not
        // by a mark.
        ASSERT_TRUE(t.MarkierteZeilen().isEmpty());
        h.Meldungen.Leeren();

        if (mitStrgS) {
            QTest::keyClick(&h.Fenster, Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(t.HatUngesicherteAenderungen());
            EXPECT_FALSE(h.Fenster.windowTitle().endsWith(" *")) << qPrintable(h.Fenster.windowTitle());
        } else {
            // Waits for the save question that closing asks about the changed grade.
            h.Meldungen.Antworte(MeldungsErgebnis::Ja);
        }
        h.Fenster.Aktion("Action_FileClose")->trigger();
        EXPECT_EQ(t.Modus(), amND);
        // That message would mean the save looked for marked rows and wrote nothing.
        for (const tMeldung& m : h.Meldungen.Meldungen())
            EXPECT_NE(m.Anweisung, "Sie haben keinen Schüler mit einem Änderungsvermerk markiert!");
        // Read back from the copy: both ways must have stored the new grade in D of 2024/2 for the
        // one student entered above.
        EXPECT_EQ(h.Kopie.Lies("SELECT l.NotenKrz FROM SchuelerLeistungsdaten l JOIN SchuelerLernabschnittsdaten a "
                               "ON a.ID = l.Abschnitt_ID JOIN Schueler s ON s.ID = a.Schueler_ID WHERE s.Name = "
                               "'Berger' AND s.Vorname = 'Tim' AND a.Jahr = 2024 AND a.Abschnitt = 2 AND "
                               "l.Fach_ID = (SELECT ID FROM EigeneSchule_Faecher WHERE FachKrz = 'D')"),
                  neu);
    }
}
