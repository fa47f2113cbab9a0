/*
 * Drives the single analysis through keys, mouse and actions and checks its window, the class
 * table and the messages. In four of the tests a row chosen in the class grid passes through the
 * coupling, which opens the analysis on that student; one test runs the program start instead, and
 * one builds the window directly on a scripted host. Grid models count rows from 0, while the
 * analysis and the class table count from 1, so indices are shifted by one. Answers to questions
 * are queued before the action that raises them.
 */
#include "single/ui/FEinzelAnalyse.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/StartAblauf.h"
#include "classview/Statusleiste.h"
#include "classview/ui/FQZ4.h"
#include "single/ui/EinzelAnalyseKopplung.h"
#include "support/FesteUhr.h"
#include "support/SkriptFormatWaehler.h"
#include "support/SkriptPresenter.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The real window, offscreen, driven by keys as a teacher drives it.

namespace {

// The source folder is a string literal set at compile time, so the path does not depend on where
// the test is run.
QString Demo(const char* Name)
{
    return QStringLiteral(QZ4_SOURCE_DIR "/demo/") + QLatin1String(Name);
}

// The main window with a demo class and the single analysis coupled to it.
struct tHauptfensterMitAnalyse
{
    tHauptfensterMitAnalyse()
    {
        // A copy: nothing a test does may reach the demo class.
        const QString kopie = ordner.filePath("klasse-10a.qz4l");
        QFile::copy(Demo("klasse-10a.qz4l"), kopie);
        fenster.NotendateiOeffnen(kopie);
        fenster.SetzeFensterDienste(&kopplung);
        fenster.Zeigen();
        gitter = fenster.findChild<QTableView*>("Gitter");
    }
    // Null while no analysis is open. A row change can close the window, so the tests ask again
    // after one instead of relying on the old pointer.
    TfEinzelAnalyse* Analyse() const { return kopplung.Fenster(); }
    // Finds a student's current row by surname; rows move when the class is sorted, so a number
    // from before is stale. Row 0 is skipped, the first match wins, and -1 means there is none.
    int ZeileVon(const QString& Name)
    {
        for (int R = 1; R < fenster.Tabelle().Zeilenzahl(); ++R)
            if (fenster.Tabelle().GetCellByHeader(R, "Name", false) == Name)
                return R;
        return -1;
    }

    // The order of these members matters. They are built from top to bottom, and the coupling
    // takes dat, fenster, host and andere, so it has to come after them. They are destroyed in
    // reverse: the coupling goes before the window, and the folder with the copied class goes
    // last.
    QTemporaryDir ordner;
    tQZ4Dat dat;
    TFQZ4 fenster{dat};
    tKeineHostDienste host;
    tFehlendeFensterDienste andere;
    tEinzelAnalyseKopplung kopplung{dat, fenster, host, andere};
    QTableView* gitter = nullptr;
};

// Row of a subject by its short name in column esKen, counted from 1; -1 if the subject is not
// listed. Subtract one for the index in the view's model.
int GitterZeile(tEinzelAnalyse& A, const QString& FK)
{
    for (int R = 1; R < A.Zeilenzahl(); ++R)
        if (A.Zelle(R, esKen) == FK)
            return R;
    return -1;
}

} // namespace

// A second digit cannot continue a grade, so it finishes the first: typing 3 and 4 on D stores 3
// there and opens the next subject, E, with 4 already entered.
TEST(FEinzelAnalyse, SchnelleingabeUeberDenEditor)
{
    tSkriptPresenter meldungen;
    tHauptfensterMitAnalyse h;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.fenster));
    h.gitter->setCurrentIndex(h.gitter->model()->index(0, 1));
    QTest::keyClick(&h.fenster, Qt::Key_F3);
    TfEinzelAnalyse* f = h.Analyse();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    EXPECT_EQ(f->findChild<QLabel*>("Schuelername")->text(), "Albrecht, Amelie");
    tEinzelAnalyse& A = f->Analyse();
    auto* noten = f->findChild<QTableView*>("Notengitter");
    const int d = GitterZeile(A, "D");
    const int e = GitterZeile(A, "E");
    noten->setFocus();
    noten->setCurrentIndex(noten->model()->index(d - 1, esNo));
    // The first key opens the cell's editor, the second goes into it.
    QTest::keyClick(noten, Qt::Key_3);
    // Fetched anew on each call, because the current cell, and with it the editor, changes once a
    // grade is complete. Null when the current cell has no editor open.
    const auto offenerEditor = [noten] { return qobject_cast<QLineEdit*>(noten->indexWidget(noten->currentIndex())); };
    ASSERT_NE(offenerEditor(), nullptr);
    QTest::keyClick(offenerEditor(), Qt::Key_4);
    EXPECT_EQ(A.Zelle(d, esNo), "3");
    EXPECT_EQ(noten->currentIndex().row(), e - 1);
    QLineEdit* editor = offenerEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "4");
    // Selected text would be replaced by the next key. With the cursor at 1, behind the 4, a
    // tendency typed next would be added to it.
    EXPECT_FALSE(editor->hasSelectedText());
    EXPECT_EQ(editor->cursorPosition(), 1);
    // Return hands the editor over once the event loop runs.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(A.Zelle(e, esNo), "4");

    // A grade that is none is refused at the cell.
    noten->setCurrentIndex(noten->model()->index(d - 1, esNo));
    // The editor takes the 7; it is checked when Return hands it over, and the cell then keeps its
    // earlier 3.
    QTest::keyClick(noten, Qt::Key_7);
    ASSERT_NE(offenerEditor(), nullptr);
    QTest::keyClick(offenerEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_FALSE(meldungen.Meldungen().isEmpty());
    EXPECT_EQ(meldungen.Letzte().Titel, "Eingabefehler: '7'");
    EXPECT_EQ(meldungen.Letzte().Anweisung, QString("erlaubte Eingaben: \"1\" .. \"6\" ") +
                                                (h.dat.VarnikDaten.ErweiterteNoten ? "mit" : "ohne") +
                                                " Tendenzen, oder Löschen");
    EXPECT_EQ(A.Zelle(d, esNo), "3");
    meldungen.Leeren();
    f->Analyse().CheckPrognoseAenderungen(); // default answer keeps the changes
    meldungen.Antworte(MeldungsErgebnis::ErsteAuswahl);
    EXPECT_TRUE(f->close());
}

// The analysis has to stay tied to its student, not to a row number: the class is sorted between
// the calculation and the save, and the grade still has to land on Albrecht.
TEST(FEinzelAnalyse, SpeichernNachDemSortierenUndBlaettern)
{
    // School year 2024/25: class 10 still finishes under KLW-SI 05, the version this test walks from.
    const tFesteUhr uhr(QDateTime(QDate(2025, 3, 15), QTime(8, 0)));
    tSkriptPresenter meldungen;
    tHauptfensterMitAnalyse h;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.fenster));
    h.dat.Parameter.KlassenAnalyse.EinzelAnalyseImmerZeigen = true;
    h.gitter->setCurrentIndex(h.gitter->model()->index(0, 1));
    const QPoint ort = h.gitter->visualRect(h.gitter->model()->index(0, 12)).center();
    // A view reports a double click only on the cell pressed just before, so a full click comes
    // first.
    QTest::mousePress(h.gitter->viewport(), Qt::LeftButton, {}, ort);
    QTest::mouseRelease(h.gitter->viewport(), Qt::LeftButton, {}, ort);
    QTest::mouseDClick(h.gitter->viewport(), Qt::LeftButton, {}, ort);
    TfEinzelAnalyse* f = h.Analyse();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));

    // An empty record is refused while the analysis is open.
    h.fenster.Aktion("Action_Analyse_LeeresNotenbild")->trigger();
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Schliessen Sie zunächst das Prognosefenster!");
    meldungen.Leeren();

    tEinzelAnalyse& A = f->Analyse();
    ASSERT_TRUE(A.ZelleEingeben(GitterZeile(A, "M"), esNo, "5"));
    f->Aktion("Action_PrognoseBerechnen")->trigger();
    // The class is sorted by surname, descending, while the analysis is open.
    h.gitter->model()->sort(h.fenster.Tabelle().CbH("Name", false), Qt::DescendingOrder);
    QCoreApplication::processEvents();
    ASSERT_EQ(h.Analyse(), f); // still open on its student
    f->Aktion("Action_Save")->trigger();
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Prognosedaten auf Basis der KLW-SI 05 wurden gespeichert !");
    const int albrecht = h.ZeileVon("Albrecht");
    EXPECT_EQ(h.fenster.Tabelle().GetCellByHeader(albrecht, "M", false), "5");
    // Guards against a save to the old row number. If row 1 now holds another student, both sides
    // are false; a 5 written there by mistake would make only the left side true.
    EXPECT_EQ(h.fenster.Tabelle().GetCellByHeader(1, "M", false) == "5",
              h.fenster.Tabelle().GetCellByHeader(1, "Name", false) == "Albrecht");

    // "Nächster" moves the grid's row, and the analysis follows.
    h.gitter->setCurrentIndex(h.gitter->model()->index(0, 1));
    const QString zweiter = h.fenster.Tabelle().GetCellByHeader(2, "Name", false);
    h.Analyse()->Aktion("Action_Next")->trigger();
    EXPECT_EQ(h.fenster.Tabelle().AktuelleZeile(), 2);
    ASSERT_NE(h.Analyse(), nullptr);
    EXPECT_TRUE(h.Analyse()->findChild<QLabel*>("Schuelername")->text().startsWith(zweiter));
    EXPECT_EQ(h.Analyse()->Analyse().KAZeile(), 2);

    // Switching "immer zeigen" off closes it.
    h.dat.Parameter.KlassenAnalyse.EinzelAnalyseImmerZeigen = false;
    h.kopplung.EinzelanalyseImmerZeigen(false, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Analyse(), nullptr);

    // A host class's version: a closed analysis keeps it for its next opening.
    h.kopplung.EinzelanalyseVersion(1);
    EXPECT_EQ(h.dat.Parameter.EinzelAnalyse.PruefOrdID, 1);
    // Back to version 0, so the next analysis opens there and the switch to 1 below is a real
    // change.
    h.kopplung.EinzelanalyseVersion(0);

    // Switched on, it follows every row change; off, a row change closes it.
    h.dat.Parameter.KlassenAnalyse.EinzelAnalyseImmerZeigen = true;
    h.gitter->setCurrentIndex(h.gitter->model()->index(4, 1));
    ASSERT_NE(h.Analyse(), nullptr);
    EXPECT_EQ(h.Analyse()->Analyse().KAZeile(), 5);
    // An open one switches at once; a double click on its label switches back.
    h.kopplung.EinzelanalyseVersion(1);
    EXPECT_EQ(h.Analyse()->Analyse().AngezeigteVersion(), 1);
    EXPECT_EQ(h.Analyse()->findChild<QLabel*>("Versionslabel")->text(), "<b>KLW-SI 20</b>");
    QTest::mouseDClick(h.Analyse()->findChild<QLabel*>("Versionslabel"), Qt::LeftButton);
    EXPECT_EQ(h.Analyse()->Analyse().AngezeigteVersion(), 0);
    h.dat.Parameter.KlassenAnalyse.EinzelAnalyseImmerZeigen = false;
    h.gitter->setCurrentIndex(h.gitter->model()->index(5, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Analyse(), nullptr);
}

// Runs the program start with a file on the command line. FuehreStartAus returns only after the
// modal analysis has been closed, so the open window is checked from a timer callback, and the
// start result and the import question afterwards.
TEST(FEinzelAnalyse, StartmodusEinzelMitEinzelanalyseDatei)
{
    QTemporaryDir ordner;
    const QString pea = ordner.filePath("lea.pea");
    {
        QFile datei(pea);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // KLWID:1 selects version 1, checked below through the label. BI has nothing between its
        // first two bars, and the blank line inside the comment is dropped, which leaves two lines
        // in the comment field.
        datei.write("~Nachname:Meier\r\n~Vorname:Lea\r\n~KLWID:1\r\n"
                    "~Leistungsdaten:D|G|3|~E|E|4|~M|E|3|~BI||2|~\r\n~Prognose:\r\n~Prognoseergebnis:\r\n"
                    "~Kommentar:\r\nZeile 1\r\n\r\nZeile 2\r\n");
    }
    tSkriptPresenter meldungen;
    meldungen.Antworte(MeldungsErgebnis::Ja);
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    tKeineHostDienste host;
    tFehlendeFensterDienste andere;
    tEinzelAnalyseKopplung kopplung(dat, fenster, host, andere);
    fenster.SetzeFensterDienste(&kopplung);
    QDir().mkpath(ordner.filePath("arbeit"));
    tStartUmgebung umgebung;
    umgebung.Arbeitsordner = ordner.filePath("arbeit");
    umgebung.Programmdatei = ordner.filePath("arbeit/qz4");
    umgebung.Temporaerordner = ordner.filePath("tmp");
    umgebung.Argumente = {"OFFLINE", "MODUS=E", "DATEI=" + pea};
    // An ini file in the temporary folder keeps the user's own settings out of the test, for
    // reading and for writing.
    QSettings einstellungen(ordner.filePath("einstellungen.ini"), QSettings::IniFormat);
    tOhneHostStart ohneHost;

    // The checks in the callback count only if it got past its early return; this flag proves that
    // it did.
    bool gesehen = false;
    // The analysis runs modally; the look is taken once it is up.
    QTimer warten;
    warten.setInterval(10);
    // Called every 10 ms until the analysis is visible. The timer is stopped first, because the
    // wait for activation further down runs the event loop and could let the callback in a second
    // time. The checks are EXPECT, not ASSERT: an ASSERT that fails would leave the callback
    // before close(), and the modal start would not return.
    QObject::connect(&warten, &QTimer::timeout, &fenster, [&] {
        TfEinzelAnalyse* f = kopplung.Fenster();
        if (!f || !f->isVisible())
            return;
        warten.stop();
        gesehen = true;
        EXPECT_TRUE(f->isModal());
        EXPECT_FALSE(fenster.isVisible());
        EXPECT_EQ(f->windowTitle(), "Prognose: Meier, Lea");
        EXPECT_EQ(f->Analyse().AngezeigteVersion(), 1);
        EXPECT_EQ(f->findChild<QLabel*>("Versionslabel")->text(), "<b>KLW-SI 20</b>");
        EXPECT_NE(f->Analyse().Ergebnisse().KLWErgebnisse[1].Prognose, pND);
        EXPECT_EQ(f->findChild<QLabel*>("Prognosepanel")->text(),
                  PrognoseToText(f->Analyse().Ergebnisse().KLWErgebnisse[1].Prognose));
        EXPECT_EQ(f->findChild<QPlainTextEdit*>("Kommentar")->toPlainText(), "Zeile 1\nZeile 2");
        // Hidden in this mode, keys included.
        EXPECT_FALSE(f->Aktion("Action_Save")->isVisible());
        EXPECT_FALSE(f->Aktion("Action_Save")->isEnabled());
        // A shortcut works only in the active window; without this wait the key press would prove
        // nothing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        // A save reports itself with a message, so an unchanged count shows that Ctrl+S did
        // nothing.
        const int vorher = int(meldungen.Meldungen().size());
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(meldungen.Meldungen().size(), vorher);
        meldungen.Antworte(MeldungsErgebnis::ErsteAuswahl); // drop the calculated result
        f->close();
    });
    warten.start();
    const tStartErgebnis ergebnis = FuehreStartAus(umgebung, einstellungen, dat, fenster, ohneHost);
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(ergebnis.Gestartet);
    EXPECT_FALSE(fenster.isVisible());
    ASSERT_FALSE(meldungen.Meldungen().isEmpty());
    const tMeldung& frage = meldungen.Meldungen().first();
    EXPECT_EQ(frage.Titel, "Einzelanalyse Import");
    EXPECT_EQ(frage.AnzeigeInhalt, "Das Notenbild aus " + pea +
                                       " wurde eingelesen. Soll die Prognose für dieses Notenbild berechnet werden?");
    // The start parameters are shared by the whole program, so they are reset for the tests that
    // follow.
    ModulStartParameter() = {};
}

namespace {

// The host as the single analysis asks it: two earlier periods, one not
// counted, a photo, a logged-in user.
class tSkriptHost : public tEinzelAnalyseHostDienste
{
public:
    // Counts only the calls that may show a message (Still is false); the answer comes from Offen,
    // which the test switches.
    bool DatenbankBereit(bool Still) override
    {
        if (!Still)
            ++MitMeldungGeoeffnet;
        return Offen;
    }
    // Keeps the ids asked for, so the test can tell one query from two. In the grid, year and
    // period become one cell, 2023/2; the first flag turns into + or -, the second into X or
    // nothing.
    QList<tSchuelerAbschnitt> Schuelerhistorie(int ID) override
    {
        Gefragt << ID;
        return {{"2023", "2", "MUE", "9a", "KLW-SI 05", true, false, "ESA"},
                {"2024", "1", "MUE", "10a", "KLW-SI 20", false, true, "MSA"}};
    }
    // Same picture for every id, encoded as PNG because the interface hands over bytes, not an
    // image. The buffer writes into png, so that has to exist before it.
    QByteArray SchuelerFoto(int) override
    {
        QImage bild(12, 16, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        return png;
    }
    void Leistungsdatenuebersicht(const tLDUebersichtAuftrag& Auftrag) override { Uebersicht << Auftrag; }
    void Benutzerstatus(tStatusStand& Stand) override
    {
        Stand.Benutzer = "Müller, Uwe";
        Stand.Rolle = "KL";
        Stand.GewaehlterAbschnitt = "2024/25-1";
    }
    bool Offen = true;
    int MitMeldungGeoeffnet = 0;
    QList<int> Gefragt;
    QList<tLDUebersichtAuftrag> Uebersicht;
};

} // namespace

TEST(FEinzelAnalyse, HostklasseMitHistorieFotoUndUebersicht)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    dat.Parameter.Steuerung.AnalyseModus = amVarnik;
    dat.Parameter.Steuerung.VarnikKlasse = "10a";
    dat.Parameter.Allgemein.ZeigeSchuelerFoto = true;
    taKLeistungsDaten zorn;
    zorn.NachName = "Zorn";
    zorn.Vorname = "Eva";
    zorn.NachVorName = "Zorn, Eva";
    zorn.A_ASDJahrgang = "10";
    taNote d;
    d.Fach = "D";
    d.Note = "3";
    d.KursArt = "E";
    zorn.Noten = {d};
    zorn.SID = 4711;
    dat.KlasseLeistungsdaten.LD = {zorn};
    tKlassenTabelle tabelle(dat);
    // The order counts: the class data go into the table first, then row 1 is copied from there
    // into PrognoseBerechnung, and the analysis opens on that copy.
    tabelle.KlassendatenUebernehmen(dat.PrognoseBerechnung);
    tSkriptHost host;
    TfEinzelAnalyse fenster(dat, tabelle, host);
    tabelle.CopyasgKlasseToPrognoseBerechnung(1, dat.PrognoseBerechnung);
    fenster.EinzelAnalyseOeffnen(amVarnik, dat.PrognoseBerechnung, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(host.Gefragt, QList<int>({4711}));
    auto* historie = fenster.findChild<QTableWidget*>("Historie");
    ASSERT_TRUE(historie->isVisible());
    ASSERT_EQ(historie->rowCount(), 2);
    // Reads a row as text. It needs an item in each column, also where a mark is empty, as it does
    // not check for null.
    const auto zeile = [historie](int R) {
        QStringList z;
        for (int c = 0; c < historie->columnCount(); ++c)
            z << historie->item(R, c)->text();
        return z;
    };
    EXPECT_EQ(zeile(0), QStringList({"1", "2023/2", "MUE", "9a", "KLW-SI 05", "+", "", "ESA"}));
    EXPECT_EQ(zeile(1), QStringList({"2", "2024/1", "MUE", "10a", "KLW-SI 20", "-", "X", "MSA"}));
    // "#" is the fixed column on the right, the two marks centred; the grid is as high as its rows.
    EXPECT_EQ(historie->item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(historie->item(0, 0)->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(historie->item(1, 6)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(historie->item(1, 7)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_GE(historie->height(), historie->horizontalHeader()->height() + historie->verticalHeader()->length());
    // Photo, surname and first name one below the other.
    EXPECT_TRUE(fenster.findChild<QLabel*>("Foto")->isVisible());
    EXPECT_EQ(fenster.findChild<QLabel*>("Schuelername")->text(), "Zorn");
    EXPECT_EQ(fenster.findChild<QLabel*>("Schuelervorname")->text(), "Eva");
    // Room for the photo and two name lines; without them the panel is 66 high, checked further
    // down.
    EXPECT_EQ(fenster.findChild<QWidget*>("Schuelerpanel")->height(), 121);
    // The host user in the status bar.
    EXPECT_EQ(fenster.findChild<QLabel*>("Statuspanel1")->text(), "Müller, Uwe");
    EXPECT_EQ(fenster.findChild<QLabel*>("Statuspanel2")->text(), "KL");
    EXPECT_TRUE(fenster.findChild<QLabel*>("Statuspanel3")->text().contains("2024/25-1"));
    // Teacher and course of each subject in "Z.".
    EXPECT_FALSE(fenster.findChild<QTableView*>("Notengitter")->isColumnHidden(esZ));
    EXPECT_TRUE(fenster.Aktion("Action_LDUebersicht")->isVisible());
    EXPECT_FALSE(fenster.Aktion("Action_EinzelAnalyseEinlesen")->isVisible());
    // The overview is handed the student of the class data, once the database opens.
    host.Offen = false;
    fenster.Aktion("Action_LDUebersicht")->trigger();
    EXPECT_EQ(host.MitMeldungGeoeffnet, 1);
    EXPECT_TRUE(host.Uebersicht.isEmpty());
    host.Offen = true;
    fenster.Aktion("Action_LDUebersicht")->trigger();
    EXPECT_EQ(host.Uebersicht, QList<tLDUebersichtAuftrag>({{1, 4711, "Zorn, Eva"}}));
    // Without the host's student nothing of it shows.
    fenster.EinzelAnalyseOeffnen(amDatei, dat.PrognoseBerechnung, 1);
    EXPECT_FALSE(historie->isVisible());
    EXPECT_FALSE(fenster.findChild<QLabel*>("Foto")->isVisible());
    EXPECT_FALSE(fenster.findChild<QLabel*>("Schuelervorname")->isVisible());
    EXPECT_EQ(fenster.findChild<QLabel*>("Schuelername")->text(), "Zorn, Eva");
    EXPECT_EQ(fenster.findChild<QWidget*>("Schuelerpanel")->height(), 66);
    EXPECT_FALSE(fenster.Aktion("Action_LDUebersicht")->isVisible());
    // Still the one query from the first opening: in file mode no history is asked for.
    EXPECT_EQ(host.Gefragt, QList<int>({4711}));
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}

TEST(FEinzelAnalyse, ExportDesNotengitters)
{
    tSkriptPresenter meldungen;
    tHauptfensterMitAnalyse h;
    h.gitter->setCurrentIndex(h.gitter->model()->index(0, 1));
    h.fenster.Aktion("Action_Analyse_MarkierterDatensatz")->trigger();
    TfEinzelAnalyse* f = h.Analyse();
    ASSERT_NE(f, nullptr);
    const QString ziel = h.ordner.filePath("noten.csv");
    // Answers the format dialog with CSV and the target path; it has to be alive when the action
    // is triggered.
    tSkriptFormatWaehler waehler({ExportFormat::Csv, ziel});
    f->Aktion("Action_StandardExport")->trigger();
    ASSERT_EQ(waehler.Gezeigt.size(), 1);
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(datei.readAll());
    // The grid as shown: its headers, no hidden column, no hidden row.
    EXPECT_TRUE(text.contains("Grp.")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("Deutsch"));
    EXPECT_FALSE(text.contains("NP."));
    EXPECT_FALSE(text.contains("Erdkunde")); // "-": hidden as an empty row
}

// "Nächster" with a changed result: "Abbrechen" keeps the analysis on its
// student and the grid with it; "Änderungen verwerfen" moves both on.
TEST(FEinzelAnalyse, NaechsterBleibtBeiAbbrechenImGleichschritt)
{
    tSkriptPresenter meldungen;
    tHauptfensterMitAnalyse h;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.fenster));
    h.gitter->setCurrentIndex(h.gitter->model()->index(2, 1));
    h.fenster.Aktion("Action_Analyse_MarkierterDatensatz")->trigger();
    TfEinzelAnalyse* f = h.Analyse();
    ASSERT_NE(f, nullptr);
    tEinzelAnalyse& A = f->Analyse();
    ASSERT_TRUE(A.ZelleEingeben(GitterZeile(A, "M"), esNo, "6"));
    f->Aktion("Action_PrognoseBerechnen")->trigger();
    f->Aktion("Action_KLWSIEAWechsel")->trigger();
    // Precondition for the question: without a changed result the step to the next student would
    // have nothing to ask about.
    ASSERT_TRUE(A.IsPrognoseModified());
    const QString name = h.fenster.Tabelle().GetCellByHeader(3, "Name", false);

    // Choices count up from ErsteAuswahl, so + 1 is the second button. The answer is queued first
    // because the question is settled inside trigger().
    meldungen.Antworte(MeldungsErgebnis::ErsteAuswahl + 1); // "Abbrechen"
    f->Aktion("Action_Next")->trigger();
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Notenbild/Prognose wurde verändert");
    ASSERT_EQ(h.Analyse(), f);
    EXPECT_EQ(A.KAZeile(), 3);
    EXPECT_EQ(h.fenster.Tabelle().AktuelleZeile(), 3);
    EXPECT_TRUE(f->findChild<QLabel*>("Schuelername")->text().startsWith(name));

    meldungen.Antworte(MeldungsErgebnis::ErsteAuswahl); // "Änderungen verwerfen"
    f->Aktion("Action_Next")->trigger();
    EXPECT_EQ(h.fenster.Tabelle().AktuelleZeile(), 4);
    ASSERT_NE(h.Analyse(), nullptr);
    // The window is fetched again, as moving on may have replaced it; grid and analysis have to
    // agree on row 4.
    EXPECT_EQ(h.Analyse()->Analyse().KAZeile(), 4);
}
