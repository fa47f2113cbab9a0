#include "classview/ui/FQZ4.h"
#include "app/files/TrennTextLeser.h"
#include "app/messages/TextEingabe.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/QZ4Dat.h"
#include "app/ui/FilterAuswahl.h"
#include "app/ui/FilterKopf.h"
#include "classview/ui/ErgebnisBereich.h"
#include "support/Eingesetzt.h"
#include "support/FesteUhr.h"
#include "support/FilterWahl.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptPresenter.h"
#include "support/TestPfade.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString Demo(const char* Name)
{
    return QStringLiteral(QZ4_SOURCE_DIR "/demo/") + QLatin1String(Name);
}

// A grade file of the demo shown in the window, without the host.
bool ZeigeDemodatei(TFQZ4& Fenster, const char* Name)
{
    Fenster.HostBefehleVerbergen();
    Fenster.NotendateiOeffnen(Demo(Name));
    Fenster.Zeigen();
    return QTest::qWaitForWindowActive(&Fenster);
}

QByteArray Inhalt(const QString& Pfad)
{
    QFile datei(Pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

TEST(FQZ4, DemoklasseRechnenUndErgebnisseZeigen)
{
    // School year 2024/25: class 10 still finishes under KLW-SI 05, the version this test walks from.
    const tFesteUhr uhr(QDateTime(QDate(2025, 3, 15), QTime(8, 0)));
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    ASSERT_TRUE(ZeigeDemodatei(fenster, "klasse-10a.qz4l"));
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    EXPECT_EQ(fenster.windowTitle(), "QZ4 - Prognosemodul für Varnik - klasse-10a.qz4l");
    EXPECT_EQ(fenster.Tabelle().Zeilenzahl(), 27); // header and 26 students

    auto* leiste = fenster.findChild<QTabWidget*>("Leiste");
    ASSERT_NE(leiste, nullptr);
    QStringList reiter;
    for (int i = 0; i < leiste->count(); ++i)
        reiter << leiste->tabText(i);
    EXPECT_EQ(reiter, QStringList({"Datei", "Prognose", "Hilfe"}));

    // F5 on the current row, Ctrl+E shows its documentation beside the grid.
    auto* gitter = fenster.findChild<QTableView*>("Gitter");
    gitter->setCurrentIndex(gitter->model()->index(0, 1));
    // Moving within the row moves the table's current cell too.
    gitter->setCurrentIndex(gitter->model()->index(0, 5));
    EXPECT_EQ(fenster.Tabelle().AktuelleSpalte(), 5);
    EXPECT_EQ(fenster.Tabelle().AktuelleZeile(), 1);
    QTest::keyClick(&fenster, Qt::Key_F5);
    EXPECT_FALSE(fenster.Tabelle().GetCellByHeader(1, "Prognose/05", true).isEmpty());
    EXPECT_TRUE(fenster.windowTitle().endsWith(" *"));
    QTest::keyClick(&fenster, Qt::Key_E, Qt::ControlModifier);
    auto* pane05 = fenster.findChild<tErgebnisAnzeige*>("Pane05");
    EXPECT_TRUE(pane05->isVisible());
    EXPECT_TRUE(pane05->toPlainText().contains("Prognose :"));
    // Ctrl+G: both versions side by side; the 20 pane waits for its text.
    QTest::keyClick(&fenster, Qt::Key_G, Qt::ControlModifier);
    auto* pane20 = fenster.findChild<tErgebnisAnzeige*>("Pane20");
    EXPECT_FALSE(pane20->isVisible());

    // F12 switches the version; the status bar and the label beside the tabs follow.
    QTest::keyClick(&fenster, Qt::Key_F12);
    EXPECT_EQ(fenster.Tabelle().AktPruefOrdID(), 1);
    EXPECT_EQ(fenster.findChild<QLabel*>("Statuspanel4")->text(), "<B>KLW-SI 20</B>");
    auto* version = fenster.findChild<QLabel*>("Versionslabel");
    EXPECT_EQ(version->text(), "<b>KLW-SI 20</b>");

    // Computed under 20 as well, both panes show; the one shown only now
    // opens at its first line, the student's name.
    QTest::keyClick(&fenster, Qt::Key_F5);
    ASSERT_TRUE(pane20->isVisible());
    EXPECT_TRUE(pane05->isVisible());
    QTest::qWait(50);
    EXPECT_EQ(pane20->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(pane20->toPlainText().startsWith("Name"));

    // A double click on it switches back.
    QTest::mouseDClick(version, Qt::LeftButton);
    EXPECT_EQ(fenster.Tabelle().AktPruefOrdID(), 0);
}

TEST(FQZ4, SchliessenFragtNachAenderungen)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    const QByteArray vorher = Inhalt(Demo("klasse-09a.qz4l"));
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(Demo("klasse-09a.qz4l"));
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    fenster.Tabelle().SetzeAenderungsvermerk("X", 1, false);

    meldungen.Antworte(MeldungsErgebnis::Abbrechen);
    EXPECT_FALSE(fenster.close());
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Daten wurden verändert");

    // No closes and leaves the file as it was.
    meldungen.Antworte(MeldungsErgebnis::Nein);
    EXPECT_TRUE(fenster.close());
    EXPECT_EQ(Inhalt(Demo("klasse-09a.qz4l")), vorher);
}

namespace {

// ID → the result columns of a grade file.
QHash<QString, QStringList> Ergebnisse(const QString& Pfad)
{
    // The check does not stop the helper, as a fatal assertion cannot be used in a function that
    // returns a value. The caller goes on with whatever rows were read.
    const tTrennTextErgebnis gelesen = LiesTrennTextAusDatei(Pfad, u';');
    EXPECT_TRUE(gelesen.Ok()) << gelesen.Fehler.toStdString();
    const QStringList kopf = gelesen.Tabelle.Zeilen.value(0);
    QHash<QString, QStringList> ergebnisse;
    for (const QStringList& zeile : gelesen.Tabelle.Zeilen.mid(1)) {
        QStringList werte;
        // The columns are looked up by heading, so the two files compared may order them
        // differently. A missing heading gives index -1, for which value() returns an empty
        // string. The list therefore has five entries for each row.
        for (const char* spalte : {"Prognose/05", "NP/05", "Prognose/20", "NP/20", "GP"})
            werte << zeile.value(kopf.indexOf(QLatin1String(spalte)));
        // The ID is the key, so row order does not matter either. Of two rows with the same ID the
        // later one would win.
        ergebnisse.insert(zeile.value(kopf.indexOf(QLatin1String("ID"))), werte);
    }
    return ergebnisse;
}

} // namespace

// What a teacher does with the keyboard: mark all, compute, switch the
// version, compute, save. The grade file holds what the batch tool computes.
TEST(FQZ4, DemoklassenWieDasStapelprogramm)
{
    // Shared by the three classes; the class name in each file name keeps their results apart.
    QTemporaryDir ordner;
    for (const char* klasse : {"klasse-08a", "klasse-09a", "klasse-10a"}) {
        SCOPED_TRACE(klasse);
        tSkriptPresenter meldungen;
        tSkriptDateiAuswahl dateien;
        tQZ4Dat dat;
        TFQZ4 fenster(dat);
        fenster.HostBefehleVerbergen();
        fenster.NotendateiOeffnen(Demo(klasse) + ".qz4l");
        fenster.Zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        QTest::keyClick(&fenster, Qt::Key_A, Qt::ControlModifier);
        // F5 computes only for the version in use. It takes the second F5, after F12, to fill the
        // columns of the other version as well.
        QTest::keyClick(&fenster, Qt::Key_F5);
        QTest::keyClick(&fenster, Qt::Key_F12);
        QTest::keyClick(&fenster, Qt::Key_F5);
        const QString gespeichert = ordner.filePath(QString::fromLatin1(klasse) + "-fenster.qz4l");
        dateien.Antworte(gespeichert);
        fenster.Aktion("Action_KlasseSaveAsQZ4L")->trigger();
        // Exactly one message over the whole run: neither computing nor switching the version may
        // ask or report anything.
        ASSERT_EQ(meldungen.Meldungen().size(), 1);
        EXPECT_EQ(meldungen.Letzte().Anweisung, "Datei wurde gespeichert.");

        const QString stapel = ordner.filePath(QString::fromLatin1(klasse) + "-stapel.qz4l");
        QProcess prozess;
        // The batch tool gets the untouched demo file, not the one saved by the window, so both
        // sides compute from the same input.
        prozess.start(QZ4_PROGNOSE_EXE, {"--format", "notendatei", "-o", stapel, Demo(klasse) + ".qz4l"});
        ASSERT_TRUE(prozess.waitForFinished(60000));
        ASSERT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();

        const QHash<QString, QStringList> erwartet = Ergebnisse(stapel);
        const QHash<QString, QStringList> ausDemFenster = Ergebnisse(gespeichert);
        // Equal sizes plus a match for each expected ID mean that both files hold the same set of
        // students. An ID absent from the window's file yields an empty list, which cannot equal
        // the five values expected.
        ASSERT_EQ(ausDemFenster.size(), erwartet.size());
        for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
            EXPECT_EQ(ausDemFenster.value(it.key()), it.value()) << "ID " << it.key().toStdString();
    }
}

// Size, position, tab, zoom and view switches come back at the next start.
TEST(FQZ4, FensterUndAnsichtBleibenErhalten)
{
    QTemporaryDir ordner;
    tEinstellungsPfade pfade;
    pfade.Schulpath = pfade.IniPath = pfade.DatPath = ordner.path() + "/";
    tEinstellungsSpeicher speicher(pfade);
    speicher.SetzeDesktop(QRect(0, 0, 1600, 1000));
    {
        tQZ4Dat dat;
        TFQZ4 fenster(dat);
        fenster.SetzeEinstellungsSpeicher(&speicher);
        fenster.BenutzereinstellungenAnwenden();
        fenster.Zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        fenster.setGeometry(40, 60, 1000, 700);
        fenster.findChild<QTabWidget*>("Leiste")->setCurrentIndex(0);
        fenster.findChild<QSlider*>("Zoom")->setValue(2);
        QTest::keyClick(&fenster, Qt::Key_L, Qt::ControlModifier); // empty columns hidden
        EXPECT_TRUE(dat.Parameter.KlassenAnalyse.LeerSpaltenAusblenden);

        // The user widens "Name" with the mouse on the header; the window's
        // own widths (a column set without the mouse) are not kept.
        fenster.NotendateiOeffnen(Demo("klasse-10a.qz4l"));
        auto* gitter = fenster.findChild<QTableView*>("Gitter");
        QHeaderView* kopf = gitter->horizontalHeader();
        const int name = fenster.Tabelle().CbH("Name", true);
        const int vorname = fenster.Tabelle().CbH("Vorname", true);
        kopf->resizeSection(vorname, 300);
        QTest::mousePress(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(name) + 5, 5));
        kopf->resizeSection(name, 222);
        QTest::mouseRelease(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(name) + 5, 5));
        EXPECT_TRUE(fenster.close());
    }
    tQZ4Dat dat;
    speicher.LiesBenutzerParameter(dat);
    TFQZ4 fenster(dat);
    fenster.BenutzereinstellungenAnwenden();
    EXPECT_EQ(fenster.geometry().size(), QSize(1000, 700));
    EXPECT_EQ(fenster.findChild<QTabWidget*>("Leiste")->currentIndex(), 0);
    EXPECT_EQ(fenster.findChild<QSlider*>("Zoom")->value(), 2);
    EXPECT_TRUE(dat.Parameter.KlassenAnalyse.LeerSpaltenAusblenden);
    // Another class with the column: the user's width; the others fit their contents.
    fenster.NotendateiOeffnen(Demo("klasse-09a.qz4l"));
    auto* gitter = fenster.findChild<QTableView*>("Gitter");
    EXPECT_EQ(gitter->columnWidth(fenster.Tabelle().CbH("Name", true)), 222);
    EXPECT_LT(gitter->columnWidth(fenster.Tabelle().CbH("Vorname", true)), 300);
}

TEST(FQZ4, ZoomMitDemZiffernblockUndDateiFallenLassen)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    auto* zoom = fenster.findChild<QSlider*>("Zoom");
    QTest::keyClick(&fenster, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(zoom->value(), 1);
    // More steps than the slider has below its current value, so it has to stop at the minimum
    // instead of running past it.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&fenster, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(zoom->value(), zoom->minimum());

    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(Demo("klasse-08a.qz4l"))});
    // QWidget::event is protected but QObject::event is public. Calling it through the base class
    // still reaches the window's own handler, because the function is virtual.
    QDropEvent fallen(QPointF(100, 100), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    // As the window system hands it over, without a real drag.
    static_cast<QObject&>(fenster).event(&fallen);
    EXPECT_EQ(fenster.Tabelle().Zeilenzahl(), 1 + 24);
}

TEST(FQZ4, KontextmenueEinerNotendateiOhneHost)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.HostBefehleVerbergen();
    fenster.NotendateiOeffnen(Demo("klasse-08a.qz4l"));
    QStringList eintraege;
    // Hidden commands stay in the menu as invisible actions, so only visible ones are collected.
    // QAction::isVisible does not depend on the window being shown, which it is not here.
    for (QAction* a : fenster.Kontextmenue()->actions())
        if (a->isVisible())
            eintraege << a->text();
    EXPECT_EQ(eintraege, QStringList({"Prognose berechnen\tF5", "Analyse", "Wechsel der Prüfungsordnung", "Markieren",
                                      "Zeilen löschen", "Speichern", "Import / Export", "Drucken", "Einstellungen",
                                      "Dokumentation", "Notensammeländerungen", "Suchen und Ersetzen"}));
}

// Without the host the print button prints the class overview, directly;
// form printing is not offered anywhere.
TEST(FQZ4, DruckenOhneHostDruecktDieKlassenuebersicht)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.HostBefehleVerbergen();
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* knopf = fenster.findChild<QToolButton*>("DruckenKnopf");
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isVisible());
    EXPECT_EQ(knopf->text(), "Drucken");
    EXPECT_EQ(knopf->toolTip(), "Klassenübersicht drucken");
    EXPECT_EQ(knopf->menu(), nullptr);
    EXPECT_FALSE(fenster.Aktion("Action_Formulardruck")->isVisible());
    fenster.NotendateiOeffnen(Demo("klasse-08a.qz4l"));
    EXPECT_FALSE(fenster.Aktion("Action_Formulardruck")->isVisible());

    // An empty table: the overview's own refusal, no dialog.
    fenster.Aktion("Action_FileClose")->trigger();
    QSignalSpy uebersicht(fenster.Aktion("Action_KlassenAnalyseDruck"), &QAction::triggered);
    QSignalSpy formular(fenster.Aktion("Action_Formulardruck"), &QAction::triggered);
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(uebersicht.count(), 1);
    EXPECT_EQ(formular.count(), 0);
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Keine Notenbilder vorhanden");
}

namespace {

// Answers text questions from a script and records them as title, prompt and preset text, joined
// by bars. The preset is recorded before the answer overwrites it. A null Antwort, the initial
// state, plays the cancelled dialog and leaves Text untouched; an empty but non-null string would
// count as an entry.
class tSkriptTextEingabe : public tTextEingabePresenter
{
public:
    bool Eingabe(QString& Text, const QString& Titel, const QString& Aufforderung) override
    {
        Fragen << Titel + " | " + Aufforderung + " | " + Text;
        if (Antwort.isNull())
            return false;
        Text = Antwort;
        return true;
    }
    QStringList Fragen;
    QString Antwort;
};

} // namespace

TEST(FQZ4, ReferenzBegruendungUndSpeichernOhneZiel)
{
    QTemporaryDir ordner;
    // The file gets a folder of its own, so that this folder can be removed later while the window
    // still has the file open.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("stick"));
    const QString datei = ordner.filePath("stick/klasse.qz4l");
    ASSERT_TRUE(QFile::copy(Demo("klasse-08a.qz4l"), datei));
    tSkriptPresenter meldungen;
    tSkriptDateiAuswahl dateien; // answers nothing: every file dialog is cancelled
    tSkriptTextEingabe texte;
    tEingesetzt<tTextEingabePresenter> eingesetzt(TextEingabePresenter(), texte);
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(datei);
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // CbH returns a negative number for a column that is not there. The column is then appended at
    // the end under its full heading and found again by the short key Beg.
    if (fenster.Tabelle().CbH("Beg", false) < 0)
        fenster.Tabelle().SpalteEinfuegen(fenster.Tabelle().Spaltenzahl(), "Begründung");
    // The reason goes to the current row, here row 2.
    fenster.Tabelle().SetzeAktuelleZelle(2, 1);

    texte.Antwort = "Attest liegt vor";
    fenster.ReferenzBegruendung();
    EXPECT_EQ(texte.Fragen, QStringList({"Referenz - Begründung | Geben Sie eine Begründung ein | "}));
    EXPECT_EQ(fenster.Tabelle().GetCellByHeader(2, "Beg", false), "Attest liegt vor");
    EXPECT_TRUE(fenster.windowTitle().endsWith(" *"));

    // Yes to saving, but the file cannot be written (its stick was pulled;
    // permissions would not stop the tests' root) and the save dialog is
    // cancelled: the window stays open.
    ASSERT_TRUE(QDir(ordner.filePath("stick")).removeRecursively());
    meldungen.Antworte(MeldungsErgebnis::Ja);
    EXPECT_FALSE(fenster.close());
    EXPECT_TRUE(fenster.isVisible());
    // The failed save must not leave a new file behind under the old path.
    EXPECT_FALSE(QFile::exists(datei));
    meldungen.Antworte(MeldungsErgebnis::Nein);
    EXPECT_TRUE(fenster.close());
}

TEST(FQZ4, SuchleisteUndBearbeitenNachDenAnsichtsschaltern)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(Demo("klasse-10a.qz4l"));
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* suchleiste = fenster.findChild<QWidget*>("Suchleiste");
    EXPECT_FALSE(suchleiste->isVisible());
    dat.Parameter.KlassenAnalyse.SuchFensterZeigen = true;
    // Setting the parameter alone changes nothing on screen; this call carries the switches over
    // to the widgets.
    fenster.AnsichtAktualisieren();
    EXPECT_TRUE(suchleiste->isVisible());

    // An entry the table refuses is reported, and the cell keeps its grade.
    auto* gitter = fenster.findChild<QTableView*>("Gitter");
    QTest::keyClick(&fenster, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(dat.Parameter.KlassenAnalyse.EditMode);
    // With true, CbH is given a long heading such as D-Note, with false a short key such as Beg.
    const int d = fenster.Tabelle().CbH("D-Note", true);
    // A column not found is negative, and column 0 holds the check boxes. Either would make the
    // comparison below meaningless.
    ASSERT_GT(d, 0);
    const QString vorher = fenster.Tabelle().Zelle(1, d);
    EXPECT_FALSE(gitter->model()->setData(gitter->model()->index(0, d), "9"));
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(fenster.Tabelle().Zelle(1, d), vorher);
}

// Windows that come later answer through the window services; until then
// each command says in German that it is not there yet.
TEST(FQZ4, SpaetereFensterMeldenSich)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(Demo("klasse-08a.qz4l"));
    // clang-format off
    struct Fall { const char* aktion; const char* meldung; };
    const Fall faelle[] = {
        {"Action_ModulInfo",                   "Das Fenster „Informationen“ steht in dieser Version von QZ4 noch nicht zur Verfügung."},
        {"Action_ParameterIO",                 "Das Fenster „Einstellungen“ steht in dieser Version von QZ4 noch nicht zur Verfügung."},
        {"Action_PrognosenUebersicht",         "Die Übersicht der Prognosen steht in dieser Version von QZ4 noch nicht zur Verfügung."},
        {"Action_Analyse_MarkierterDatensatz", "Die Einzelanalyse steht in dieser Version von QZ4 noch nicht zur Verfügung."},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aktion);
        meldungen.Leeren();
        fenster.Aktion(f.aktion)->trigger();
        ASSERT_EQ(meldungen.Meldungen().size(), 1);
        EXPECT_EQ(meldungen.Letzte().Anweisung, QString::fromUtf8(f.meldung));
    }
}

TEST(FQZ4, DateiSchliessenMitStrgW)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(Demo("klasse-08a.qz4l"));
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    // Pins the state before closing, so that the change to n.d. below is really caused by Ctrl+W.
    EXPECT_EQ(fenster.findChild<QLabel*>("Statuspanel10")->text(), "<B>QZ4-Notendatei</B>");
    QTest::keyClick(&fenster, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(meldungen.Meldungen().isEmpty()); // nothing changed, nothing to ask
    EXPECT_TRUE(dat.Parameter.Steuerung.DateiFN.isEmpty());
    // Closing the file takes the table back to amND, the mode without data, while the window
    // itself stays open.
    EXPECT_EQ(fenster.Tabelle().Modus(), amND);
    EXPECT_EQ(fenster.findChild<QLabel*>("Statuspanel10")->text(), "<B>n.d.</B>");
    EXPECT_TRUE(fenster.isVisible());
}

// The drop-down of a column hides the rows without a ticked value; switching
// the auto filter off shows every row again.
TEST(FQZ4, AutofilterImSpaltenkopf)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.NotendateiOeffnen(Demo("klasse-10a.qz4l"));
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* gitter = fenster.findChild<QTableView*>("Gitter");
    auto* kopf = qobject_cast<tFilterKopf*>(gitter->horizontalHeader());
    ASSERT_NE(kopf, nullptr);
    EXPECT_FALSE(kopf->FilterAn());
    dat.Parameter.KlassenAnalyse.AutoFilterZeigen = true;
    fenster.AnsichtAktualisieren();
    ASSERT_TRUE(kopf->FilterAn());

    const int wpu = fenster.Tabelle().CbH("WPU-Fach", true);
    ASSERT_GT(wpu, 0);
    gitter->scrollTo(gitter->model()->index(0, wpu));
    QStringList angeboten;
    BeantworteFilterAuswahl(angeboten, {"AL"});
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, kopf->Knopf(wpu).center());
    EXPECT_EQ(angeboten, QStringList({"(alle)", "AL", "DG", "F6", "IF", "L6", "NW"}));
    int gezeigt = 0;
    for (int r = 1; r < fenster.Tabelle().Zeilenzahl(); ++r) {
        const bool zeigt = !gitter->isRowHidden(r - 1);
        gezeigt += zeigt;
        EXPECT_EQ(zeigt, fenster.Tabelle().Zelle(r, wpu) == "AL") << r;
    }
    EXPECT_GT(gezeigt, 0);

    dat.Parameter.KlassenAnalyse.AutoFilterZeigen = false;
    fenster.AnsichtAktualisieren();
    for (int r = 1; r < fenster.Tabelle().Zeilenzahl(); ++r)
        EXPECT_FALSE(gitter->isRowHidden(r - 1));
}

namespace {

// Class 10a shown and the third student's D grade opened with Ctrl+B; the
// editor, or nullptr.
QLineEdit* OeffneDNote(TFQZ4& Fenster)
{
    Fenster.NotendateiOeffnen(Demo("klasse-10a.qz4l"));
    Fenster.Zeigen();
    if (!QTest::qWaitForWindowActive(&Fenster))
        return nullptr;
    auto* gitter = Fenster.findChild<QTableView*>("Gitter");
    gitter->setCurrentIndex(gitter->model()->index(2, Fenster.Tabelle().CbH("D-Note", true)));
    gitter->setFocus();
    QTest::keyClick(&Fenster, Qt::Key_B, Qt::ControlModifier);
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

} // namespace

// Ctrl+B opens the current cell; switching editing off again keeps what was
// typed, as leaving the cell would.
TEST(FQZ4, BearbeitenOeffnetDieAktuelleZelle)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    auto* editor = OeffneDNote(fenster);
    ASSERT_TRUE(dat.Parameter.KlassenAnalyse.EditMode);
    ASSERT_NE(editor, nullptr);
    editor->setText("4");
    QTest::keyClick(&fenster, Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(dat.Parameter.KlassenAnalyse.EditMode);
    EXPECT_EQ(fenster.Tabelle().Zelle(3, fenster.Tabelle().CbH("D-Note", true)), "4");
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), editor);
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}

// Enter takes the entry and moves on as "EingabeReihenfolge" says.
TEST(FQZ4, EnterRuecktNachDerEingabereihenfolge)
{
    for (const int reihenfolge : {0, 1}) {
        SCOPED_TRACE(reihenfolge);
        tSkriptPresenter meldungen;
        tQZ4Dat dat;
        dat.Parameter.KlassenAnalyse.EingabeReihenfolge = reihenfolge;
        TFQZ4 fenster(dat);
        auto* editor = OeffneDNote(fenster);
        ASSERT_NE(editor, nullptr);
        editor->setText("4");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);

        const int d = fenster.Tabelle().CbH("D-Note", true);
        EXPECT_EQ(fenster.Tabelle().Zelle(3, d), "4");
        auto* gitter = fenster.findChild<QTableView*>("Gitter");
        int naechste = d + 1;
        while (gitter->isColumnHidden(naechste))
            ++naechste;
        EXPECT_EQ(gitter->currentIndex(),
                  reihenfolge == 0 ? gitter->model()->index(2, naechste) : gitter->model()->index(3, d));
        EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    }
}

// A key typed into a cell that may not be changed leaves the current cell
// where it is (the view's type-ahead search would jump to the next student
// whose cell begins with it) and says once why; in a cell that may be changed
// the key starts the edit.
TEST(FQZ4, TippenBearbeitetOderSagtWarumNicht)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    ASSERT_TRUE(ZeigeDemodatei(fenster, "klasse-10a.qz4l"));
    tKlassenTabelle& t = fenster.Tabelle();
    auto* gitter = fenster.findChild<QTableView*>("Gitter");
    const int wpu = t.CbH("WPU-Note", true);
    const int aenderung = t.CbH("Ä", false);
    ASSERT_GE(wpu, 0);
    ASSERT_GE(aenderung, 0);
    // A row whose WPU grade differs from a later student's: the search would leave it.
    int zeile = -1;
    QString ziel;
    for (int r = 1; r + 1 < t.Zeilenzahl() && zeile < 0; ++r)
        for (int s = r + 1; s < t.Zeilenzahl(); ++s)
            if (t.Zelle(s, wpu) != t.Zelle(r, wpu) && !t.Zelle(s, wpu).isEmpty() && t.Zelle(s, wpu) != "-" &&
                t.Zelle(r, wpu) != "-") {
                zeile = r;
                ziel = t.Zelle(s, wpu).left(1);
                break;
            }
    ASSERT_GT(zeile, 0);
    const QString vorher = t.Zelle(zeile, wpu);

    // clang-format off
    struct Fall { const char* name; bool bearbeiten; int spalte; const char* grund; };
    const Fall faelle[] = {
        {"Bearbeiten aus", false, wpu, "Bearbeiten ist ausgeschaltet"},
        {"Änderungsvermerk", true, aenderung, "kann nicht geändert werden"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dat.Parameter.KlassenAnalyse.EditMode = f.bearbeiten;
        fenster.AnsichtAktualisieren();
        fenster.statusBar()->clearMessage();
        gitter->setCurrentIndex(gitter->model()->index(zeile - 1, f.spalte));
        gitter->setFocus();
        QTest::keyClicks(gitter, ziel);
        EXPECT_EQ(gitter->currentIndex(), gitter->model()->index(zeile - 1, f.spalte));
        EXPECT_TRUE(fenster.statusBar()->currentMessage().contains(QString::fromUtf8(f.grund)))
            << qPrintable(fenster.statusBar()->currentMessage());
        EXPECT_EQ(t.Zelle(zeile, wpu), vorher);
    }

    // Editing on, a grade cell: the key opens the editor with it.
    dat.Parameter.KlassenAnalyse.EditMode = true;
    fenster.AnsichtAktualisieren();
    fenster.statusBar()->clearMessage();
    gitter->setCurrentIndex(gitter->model()->index(zeile - 1, wpu));
    gitter->setFocus();
    QTest::keyClick(gitter, Qt::Key_4);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "4");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(t.Zelle(zeile, wpu), QString("4"));
    EXPECT_TRUE(fenster.statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}

// A grade file opens under the version its grade level stands under: the
// grid, the status bar and the single analysis show one version, and the
// title names the file.
TEST(FQZ4, NotendateiOeffnetUnterDerVersionIhresJahrgangs)
{
    // clang-format off
    struct Fall { const char* datei; QDate heute; int version; };
    const Fall faelle[] = {
        {"klasse-09a.qz4l", QDate(2026, 11, 2), 1},
        {"klasse-10a.qz4l", QDate(2025, 3, 15), 0},
        {"klasse-10a.qz4l", QDate(2026, 11, 2), 1},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const tFesteUhr uhr(QDateTime(f.heute, QTime(8, 0)));
        tSkriptPresenter meldungen;
        tQZ4Dat dat;
        dat.Parameter.KlassenAnalyse.PruefOrdID = 1 - f.version;
        dat.Parameter.EinzelAnalyse.PruefOrdID = 1 - f.version;
        TFQZ4 fenster(dat);
        fenster.HostBefehleVerbergen();
        fenster.NotendateiOeffnen(Demo(f.datei));
        EXPECT_EQ(fenster.Tabelle().AktPruefOrdID(), f.version);
        EXPECT_EQ(dat.Parameter.EinzelAnalyse.PruefOrdID, f.version);
        const QString version = f.version == 1 ? "KLW-SI 20" : "KLW-SI 05";
        EXPECT_EQ(fenster.findChild<QLabel*>("Statuspanel4")->text(), "<B>" + version + "</B>");
        const QLabel* standard = fenster.findChild<QLabel*>("Statuspanel5");
        EXPECT_TRUE(standard->text().contains(version)) << qPrintable(standard->text());
        EXPECT_FALSE(standard->styleSheet().contains("#ff0000", Qt::CaseInsensitive))
            << qPrintable(standard->styleSheet());
        EXPECT_EQ(fenster.windowTitle(), QString("QZ4 - Prognosemodul für Varnik - ") + f.datei);
        EXPECT_TRUE(meldungen.Meldungen().isEmpty());
    }
}

// The hint of a control stands in the title only while the pointer rests on
// it: a dialog the command opens, or the pointer leaving the window, ends it.
TEST(FQZ4, HinweisImTitelEndetMitDialogOderVerlassen)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.HostBefehleVerbergen();
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    const QString titel = fenster.windowTitle();
    const QString hinweis = fenster.Aktion("Action_ModulUpdateCheck")->statusTip();
    ASSERT_FALSE(hinweis.isEmpty());

    QStatusTipEvent tipp(hinweis);
    QApplication::sendEvent(&fenster, &tipp);
    ASSERT_EQ(fenster.windowTitle(), hinweis);
    QDialog dialog; // a window of its own: the offscreen platform moves the focus only to such
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(fenster.windowTitle(), titel);
    dialog.close();

    QApplication::sendEvent(&fenster, &tipp);
    ASSERT_EQ(fenster.windowTitle(), hinweis);
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(&fenster, &verlassen);
    EXPECT_EQ(fenster.windowTitle(), titel);
}

// "Hinweis" looks like a link: a click shows what its hint says.
TEST(FQZ4, HinweisImStatusZeigtSichPerKlick)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* hinweis = fenster.findChild<QLabel*>("Statuspanel11");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->text(), "Hinweis");
    QTest::mouseClick(hinweis, Qt::LeftButton);
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Titel, "Hinweis");
    EXPECT_EQ(meldungen.Letzte().Inhalt,
              "Das Programm befreit nicht von einer auf der geltenden Rechtslage basierenden Entscheidungsfindung.");
    EXPECT_EQ(meldungen.Letzte().Buttons, MeldungsButton::OK);
    // The other panels keep to their double click.
    QTest::mouseClick(fenster.findChild<QLabel*>("Statuspanel4"), Qt::LeftButton);
    EXPECT_EQ(meldungen.Meldungen().size(), 1);
}

namespace {

// The shown columns narrower than their content or their header.
QStringList AbgeschnitteneSpalten(QTableView& Gitter)
{
    QStringList zu_schmal;
    QHeaderView* kopf = Gitter.horizontalHeader();
    for (int s = 1; s < Gitter.model()->columnCount(); ++s) {
        if (Gitter.isColumnHidden(s))
            continue;
        const int noetig = qMax(static_cast<QAbstractItemView&>(Gitter).sizeHintForColumn(s), kopf->sectionSizeHint(s));
        if (Gitter.columnWidth(s) < noetig)
            zu_schmal << QStringLiteral("%1 (%2 < %3)")
                             .arg(Gitter.model()->headerData(s, Qt::Horizontal).toString())
                             .arg(Gitter.columnWidth(s))
                             .arg(noetig);
    }
    return zu_schmal;
}

} // namespace

// Column widths follow the content after every zoom step and every load,
// also for columns that were hidden while the grid was fitted.
TEST(FQZ4, SpaltenbreitenFolgenZoomUndLaden)
{
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    dat.Parameter.KlassenAnalyse.LeerSpaltenAusblenden = true;
    TFQZ4 fenster(dat);
    fenster.HostBefehleVerbergen();
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto* gitter = fenster.findChild<QTableView*>("Gitter");
    EXPECT_EQ(AbgeschnitteneSpalten(*gitter), QStringList()) << "leer";
    EXPECT_FALSE(gitter->wordWrap()); // a cut text ends in an ellipsis

    fenster.NotendateiOeffnen(Demo("klasse-09a.qz4l"));
    EXPECT_EQ(AbgeschnitteneSpalten(*gitter), QStringList()) << "geladen";
    const int name = fenster.Tabelle().CbH("Name", false);
    const int vorher = gitter->columnWidth(name);
    auto* zoom = fenster.findChild<QSlider*>("Zoom");
    for (const int stufe : {3, 6, -3, 0}) {
        zoom->setValue(stufe);
        EXPECT_EQ(AbgeschnitteneSpalten(*gitter), QStringList()) << "Zoom " << stufe;
        if (stufe == 6) {
            EXPECT_GT(gitter->columnWidth(name), vorher);
        }
    }
    // Another version shows columns that were hidden while the grid was fitted.
    QTest::keyClick(&fenster, Qt::Key_F12);
    EXPECT_EQ(AbgeschnitteneSpalten(*gitter), QStringList()) << "andere Version";
}
