/*
 * Drives the window for collective grade changes, the search and replace dialog, row deletion and
 * the marking menu through the real main window, mostly with key presses, clicks and menu actions.
 * Each test starts with a shown demo class and reads the outcome from the table, the log and the
 * scripted messages. The table counts its header as row 0, while the grid's model starts with the
 * first student, so table row r is model row r - 1; columns have the same number in both. Messages
 * pile up during a test, so expected counts are running totals.
 */
#include "classview/ui/FNSA.h"
#include "app/settings/QZ4Dat.h"
#include "classview/ui/FQZ4.h"
#include "classview/ui/FSuchenErsetzen.h"
#include "support/SkriptPresenter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString Demo(const char* Name)
{
    return QStringLiteral(QZ4_SOURCE_DIR "/demo/") + QLatin1String(Name);
}

// The main window with a demo class, shown.
class FNSA : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fenster = std::make_unique<TFQZ4>(dat);
        fenster->HostBefehleVerbergen();
        fenster->NotendateiOeffnen(Demo("klasse-10a.qz4l"));
        fenster->Zeigen();
        // Shortcuts reach only an active window, so the wait comes before any key press. A failed
        // ASSERT in SetUp skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }
    tKlassenTabelle& T() { return fenster->Tabelle(); }
    QString Zelle(int R, const char* Kopf) { return T().GetCellByHeader(R, QString::fromUtf8(Kopf), false); }
    QTableView* Gitter() { return fenster->findChild<QTableView*>("Gitter"); }

    // Opens the window by its shortcut Ctrl+Alt+A. ASSERT cannot be used in a function that
    // returns a value, so a failure is only noted here and the caller has to check for null before
    // going on.
    TfNSA* Oeffnen()
    {
        QTest::keyClick(fenster.get(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        TfNSA* nsa = fenster->NSAFenster();
        EXPECT_NE(nsa, nullptr);
        if (nsa) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(nsa));
        }
        return nsa;
    }

    // Members are destroyed in reverse order: the window goes first, then the settings it was
    // built on, and the messages last.
    tSkriptPresenter meldungen;
    tQZ4Dat dat;
    std::unique_ptr<TFQZ4> fenster;
};

} // namespace

// The move to KLW-SI 20 as a teacher does it: three students marked, the
// group and "AT -> TC" ticked, overwriting allowed, "Ausführen".
TEST_F(FNSA, KLW05nach20MitProtokoll)
{
    for (const int r : {1, 2, 3})
        T().SetzeMarke(r, tMarke::An);
    TfNSA* nsa = Oeffnen();
    ASSERT_NE(nsa, nullptr);
    EXPECT_EQ(nsa->windowTitle(), "Noten - Sammeländerungen");
    QGroupBox* gruppe = nsa->Gruppe(tNSABereich::KLW05nach20);
    EXPECT_EQ(gruppe->title(), "KLW-SI 05 -> KLW-SI 20");
    EXPECT_FALSE(gruppe->isChecked());
    EXPECT_FALSE(nsa->Parameter()->isEnabled());
    EXPECT_FALSE(nsa->Posten(tNSABereich::KLW05nach20).first()->isEnabled());

    gruppe->setChecked(true);
    EXPECT_TRUE(nsa->Parameter()->isEnabled());
    QCheckBox* atTC = nsa->Posten(tNSABereich::KLW05nach20).first();
    EXPECT_EQ(atTC->text(), "AT -> TC");
    // The click lands on the box at the left edge: a check box stretched wider than its text does
    // not react to a click in the empty part.
    QTest::mouseClick(atTC, Qt::LeftButton, {}, QPoint(8, atTC->height() / 2));
    EXPECT_TRUE(atTC->isChecked());
    QTest::mouseClick(nsa->Ueberschreiben(), Qt::LeftButton, {}, QPoint(8, nsa->Ueberschreiben()->height() / 2));
    EXPECT_EQ(NSAParameterText(nsa->Eingabe()), "X_");
    QTest::mouseClick(nsa->Ausfuehren(), Qt::LeftButton);

    // Three marked rows give three copies: the AT grades 2, 3 and 4 land in TC of rows 1 to 3, and
    // the last line counts them.
    EXPECT_EQ(nsa->Protokoll()->toPlainText(),
              "Albrecht, Amelie:\n  - kopiere: AT(2) -> TC\nBauer, Paul:\n  - kopiere: AT(3) -> TC\nBaumann, Lara:\n"
              "  - kopiere: AT(4) -> TC\n=====================\nAnzahl der Kopiervorgänge: 3");
    for (const auto& [r, note] : {std::pair{1, "2"}, std::pair{2, "3"}, std::pair{3, "4"}}) {
        EXPECT_EQ(Zelle(r, "TC"), note);
        EXPECT_EQ(Zelle(r, "Ä"), "X");
    }
    EXPECT_EQ(Zelle(4, "TC"), "-");
    EXPECT_EQ(Zelle(4, "Ä"), "");
    EXPECT_EQ(nsa->Balken()->value(), 0);
    EXPECT_TRUE(fenster->windowTitle().endsWith(" *"));
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());

    // One group at a time; "Parameter" only beside copying groups.
    nsa->Gruppe(tNSABereich::Loeschen)->setChecked(true);
    EXPECT_FALSE(gruppe->isChecked());
    EXPECT_FALSE(nsa->Parameter()->isEnabled());
    nsa->Gruppe(tNSABereich::Kopieren)->setChecked(true);
    EXPECT_FALSE(nsa->Gruppe(tNSABereich::Loeschen)->isChecked());
    EXPECT_TRUE(nsa->Parameter()->isEnabled());

    // Closed, it keeps its place for the next time and is made anew.
    nsa->move(30, 40);
    nsa->close();
    // Closing only posts the deletion. No event loop runs at this point, so the posted
    // DeferredDelete has to be delivered by hand before the window's pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fenster->NSAFenster(), nullptr);
    EXPECT_EQ(dat.NSAFenster.L, 30);
}

// The message count tells what was accepted: 1 for running without a group, still 1 after the
// valid columns, 2 for the unknown column, 3 for the incompatible pair, and still 3 when the
// refused replacement goes to the log.
TEST_F(FNSA, EingabefehlerUndHinweise)
{
    TfNSA* nsa = Oeffnen();
    ASSERT_NE(nsa, nullptr);
    // The hint of the control under the mouse stands in the title.
    QStatusTipEvent tipp(nsa->Ausfuehren()->statusTip());
    QApplication::sendEvent(nsa, &tipp);
    EXPECT_EQ(nsa->windowTitle(), "Notensammeländerungen - Ausführen der Sammeländerungen");
    // An empty hint, as Qt sends it when the mouse leaves the control, brings the normal title
    // back.
    QStatusTipEvent ohne{QString()};
    QApplication::sendEvent(nsa, &ohne);
    EXPECT_EQ(nsa->windowTitle(), "Noten - Sammeländerungen");

    QTest::mouseClick(nsa->Ausfuehren(), Qt::LeftButton);
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_TRUE(meldungen.Letzte().Anweisung.startsWith("Sie müssen einen der Bereiche:\r - KLW05 -> KLW20"));

    // A column chooser takes only offered columns, in their own spelling.
    nsa->Gruppe(tNSABereich::Kopieren)->setChecked(true);
    EXPECT_EQ(nsa->Quelle()->itemText(0), "D-Niv");
    nsa->Quelle()->setFocus();
    nsa->Quelle()->lineEdit()->setText("bi-note");
    // Tab ends the entry, which setText alone does not do; the typed text is then replaced by the
    // offered spelling.
    QTest::keyClick(nsa->Quelle()->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(nsa->Quelle()->currentText(), "BI-Note");
    nsa->Ziel()->setFocus();
    nsa->Ziel()->lineEdit()->setText("E-Niv");
    QTest::keyClick(nsa->Ziel()->lineEdit(), Qt::Key_Tab);
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    nsa->Ziel()->setFocus();
    nsa->Ziel()->lineEdit()->setText("Klassenlehrer");
    QTest::keyClick(nsa->Ziel()->lineEdit(), Qt::Key_Tab);
    ASSERT_EQ(meldungen.Meldungen().size(), 2);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Ungültiger Eintrag für den Spaltenwert!");

    // Both columns are offered, so each passes on its own; that they do not fit together shows
    // only when the run is started.
    nsa->Ziel()->lineEdit()->setText("E-Niv");
    QTest::mouseClick(nsa->Ausfuehren(), Qt::LeftButton);
    ASSERT_EQ(meldungen.Meldungen().size(), 3);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Fehler: Spalten sind nicht zueinander kompatibel!");
    EXPECT_EQ(meldungen.Letzte().Icon, miFehler);

    // Its group "Suchen und Ersetzen" opens the grid's dialog.
    nsa->Gruppe(tNSABereich::SuchenErsetzen)->setChecked(true);
    QTest::mouseClick(nsa->Ausfuehren(), Qt::LeftButton);
    TFSuchenErsetzen* dialog = fenster->SuchenErsetzenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // What it does not replace goes into this window's log.
    Gitter()->setCurrentIndex(Gitter()->model()->index(0, T().CbH("BI", false)));
    dialog->Suchbegriff()->setText("3");
    dialog->ErsetzenDurch()->setText("9");
    dialog->Bereich(tSuchBereich::MarkierteSpalte)->setChecked(true);
    QTest::mouseClick(dialog->AlleErsetzen(), Qt::LeftButton);
    EXPECT_EQ(meldungen.Meldungen().size(), 3);
    EXPECT_TRUE(nsa->Protokoll()->toPlainText().startsWith("  - Albrecht, Amelie, BI: '9' nicht ersetzt, erlaubte"));

    // Leaving the grade file closes it.
    fenster->Aktion("Action_FileClose")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fenster->NSAFenster(), nullptr);
}

// Ctrl+H: an invalid grade is not written and the message names the cells;
// "1" by "2" everywhere leaves the row keys alone.
TEST_F(FNSA, SuchenUndErsetzenMitDemDialog)
{
    const int bi = T().CbH("BI", false);
    Gitter()->setCurrentIndex(Gitter()->model()->index(0, bi));
    QTest::keyClick(fenster.get(), Qt::Key_H, Qt::ControlModifier);
    TFSuchenErsetzen* dialog = fenster->SuchenErsetzenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->windowTitle(), "Suchen");
    QTest::keyClicks(dialog->Suchbegriff(), "3");
    QTest::keyClicks(dialog->ErsetzenDurch(), "9");
    dialog->Bereich(tSuchBereich::MarkierteSpalte)->setChecked(true);
    QTest::mouseClick(dialog->AlleErsetzen(), Qt::LeftButton);
    // With no log window open the same refusal is shown as a message; the cell keeps its 3 and the
    // title gets no star.
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Nicht alle Treffer wurden ersetzt");
    EXPECT_TRUE(meldungen.Letzte().Inhalt.startsWith("Albrecht, Amelie, BI: '9' nicht ersetzt, erlaubte Eingaben:"));
    EXPECT_EQ(Zelle(1, "BI"), "3");
    EXPECT_FALSE(fenster->windowTitle().endsWith(" *"));

    dialog->Suchbegriff()->setText("1");
    dialog->ErsetzenDurch()->setText("2");
    dialog->Bereich(tSuchBereich::AlleZellen)->setChecked(true);
    dialog->Option(4)->setChecked(true); // fixed cells too: the names, never the key
    QTest::mouseClick(dialog->AlleErsetzen(), Qt::LeftButton);
    EXPECT_EQ(meldungen.Meldungen().size(), 1);
    // Each key still equals its row number. Had the keys been replaced too, row 1 would already
    // show 2.
    for (int r = 1; r < T().Zeilenzahl(); ++r)
        EXPECT_EQ(Zelle(r, "ID"), QString::number(r));
    EXPECT_EQ(Zelle(10, "BI"), "2");
    EXPECT_EQ(Zelle(10, "Ä"), "X");
    EXPECT_TRUE(fenster->windowTitle().endsWith(" *"));

    // "Ok" steps to the next match and shows it in the grid.
    dialog->Suchbegriff()->setText("Haas");
    // The same text on both sides lets Ok step without changing a name.
    dialog->ErsetzenDurch()->setText("Haas");
    QTest::mouseClick(dialog->Ok(), Qt::LeftButton);
    // Model row 9 is table row 10. The second Ok then finds nothing further.
    EXPECT_EQ(Gitter()->currentIndex().row(), 9);
    QTest::mouseClick(dialog->Ok(), Qt::LeftButton);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "keine weiteren Übereinstimmungen");
}

TEST_F(FNSA, ZeilenLoeschenMitAltEntf)
{
    dat.Parameter.Allgemein.LoeschenBestaetigen = true;
    Gitter()->setCurrentIndex(Gitter()->model()->index(1, 2));
    // The answer must be queued before the key press, because the question is asked while the key
    // is handled.
    meldungen.Antworte(MeldungsErgebnis::Ja);
    QTest::keyClick(fenster.get(), Qt::Key_Delete, Qt::AltModifier);
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Anweisung, "Datensatz löschen?");
    EXPECT_EQ(T().Zeilenzahl(), 26);
    EXPECT_EQ(Zelle(2, "Name"), "Baumann");
    EXPECT_TRUE(fenster->windowTitle().endsWith(" *"));
    EXPECT_EQ(Gitter()->model()->rowCount(), 25);
}

// A right click on the mark column's header opens the marking menu; with
// rows filtered out, "Alle markieren" ticks the rows shown.
TEST_F(FNSA, MarkierungsmenueImKopfDerMarkenspalte)
{
    dat.Parameter.KlassenAnalyse.AutoFilterZeigen = true;
    for (const int r : {2, 4})
        T().SetzeZeileVersteckt(r, true); // as a filter leaves them
    fenster->AnsichtAktualisieren();
    ASSERT_TRUE(Gitter()->isRowHidden(1));
    QTableView* fest = nullptr;
    // Looks for the visible table view beside the grid; its header must offer the same menu. The
    // ASSERT in the loop below catches it when there is none.
    for (QTableView* ansicht : fenster->findChildren<QTableView*>())
        if (ansicht != Gitter() && ansicht->isVisible())
            fest = ansicht;
    for (QTableView* ansicht : {Gitter(), fest}) {
        ASSERT_NE(ansicht, nullptr);
        // Marks are cleared for each view, or the second pass would succeed on the marks of the
        // first.
        for (int r = 1; r < T().Zeilenzahl(); ++r)
            T().SetzeMarke(r, tMarke::Aus);
        QHeaderView* kopf = ansicht->horizontalHeader();
        const QPoint ort(kopf->sectionViewportPosition(0) + 3, kopf->height() / 2);
        // A header is a scroll area and takes mouse and menu events through its viewport, so the
        // event goes there with viewport coordinates and their global counterpart.
        QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, ort, kopf->viewport()->mapToGlobal(ort));
        QApplication::sendEvent(kopf->viewport(), &rechtsklick);
        QMenu* menue = fenster->Markierungsmenue();
        ASSERT_TRUE(menue->isVisible());
        QStringList texte;
        for (QAction* a : menue->actions())
            texte << a->text();
        EXPECT_EQ(texte, QStringList({"Alle markieren", "Keinen markieren", "Alle Markierungen umkehren",
                                      "Markierung umkehren"}));
        // The first entry is "Alle markieren"; triggering it from code does not close the menu, so
        // it is closed by hand for the next view.
        menue->actions().first()->trigger();
        menue->close();
        for (int r = 1; r < T().Zeilenzahl(); ++r)
            EXPECT_EQ(T().IstMarkiert(r), r != 2 && r != 4) << r;
    }
    // The grid's context menu names the inversion shorter.
    QMenu* markieren = nullptr;
    for (QAction* a : fenster->Kontextmenue()->actions())
        if (a->text() == "Markieren")
            markieren = a->menu();
    ASSERT_NE(markieren, nullptr);
    // Index 2 is the third entry, the one that reads "Alle Markierungen umkehren" in the header's
    // menu.
    EXPECT_EQ(markieren->actions().value(2)->text(), "Markierungen umkehren");
}
