/*
 * Operates the selection window through its keys and buttons and checks what the caller gets back.
 * The call that shows the window blocks until it closes, so every test first queues its steps with
 * Bedienen and then calls ZeigeListenAuswahl or WaehleAusListe. The fixture puts its own presenter
 * in place for the duration of a test and shares one geometry record with it. Gesehen proves that
 * the window came up, since otherwise the checks inside the steps would be left out unnoticed.
 */
#include "app/ui/FAusWahl.h"
#include "app/settings/Formular.h"
#include "app/ui/FilterKopf.h"
#include "app/ui/Suchleiste.h"
#include "support/Eingesetzt.h"
#include "support/FilterWahl.h"
#include "support/SkriptFormatWaehler.h"
#include "support/SkriptPresenter.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Cells are separated by a dash with blanks around it. The first row has an empty third cell, and
// "09c" stands last, so sorting changes the order.
const QStringList kKlassen{"10a — Meier —  — 10", "10b — Schulz — Brandt — 10", "09c — Yılmaz — Roth — 9"};
// The titles are separated by semicolons. The grid puts "#" in front of them, so "Kürzel" is
// column 1.
const QString kTitel = "Kürzel;KL;sKL;Jg.";

// The desktop's choice with a geometry record of its own; Bedienen acts in
// the window once it is up, as the user would.
class FAusWahl : public ::testing::Test
{
protected:
    // Must be called before the window is shown. The step is copied into the timer, because this
    // function returns before it runs.
    void Bedienen(std::function<void(TFAusWahl&)> Schritt)
    {
        QTimer::singleShot(0, [this, Schritt] {
            auto* fenster = qobject_cast<TFAusWahl*>(QApplication::activeModalWidget());
            ASSERT_NE(fenster, nullptr);
            // Key presses, clicks and focus work only once the window is really on the screen.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
            Gesehen = true;
            Schritt(*fenster);
            // A failed step must not leave the test waiting for the window.
            if (fenster->isVisible()) {
                ADD_FAILURE() << "Fenster nicht geschlossen";
                // Ends the modal loop. A failed assertion leaves only the step, not the test, so
                // the window would otherwise stay open.
                fenster->reject();
            }
        });
    }

    static tFormular Formular(int L, int T, int W, int H)
    {
        tFormular f;
        f.L = L;
        f.T = T;
        f.W = W;
        f.H = H;
        return f;
    }

    // The presenter uses this record directly, so tests can set it before a call and read the new
    // size afterwards. It stands before Auswahl, which needs it on construction and must not
    // outlive it.
    tFormular Geometrie = Formular(100, 100, 400, 300);
    tFensterAuswahl Auswahl{Geometrie};
    // Declared last and therefore destroyed first, so the presenter is withdrawn while it still
    // exists.
    tEingesetzt<tAuswahlPresenter> Eingesetzt{AuswahlPresenter(), Auswahl};
    bool Gesehen = false;
};

// Reads the titles from the model, so the result does not depend on the column widths.
QStringList Titel(const QTableView& Gitter)
{
    QStringList t;
    for (int s = 0; s < Gitter.model()->columnCount(); ++s)
        t << Gitter.model()->headerData(s, Qt::Horizontal).toString();
    return t;
}

} // namespace

// The preset selects its row only on an exact match; otherwise the first row becomes current.
TEST_F(FAusWahl, VorgabeGenauUndGrossKleinGetrennt)
{
    // clang-format off
    struct tFall { QString Vorgabe; int Zeile; };
    // "10B" matches no row because of its capital letter, so row 0 is current and Return gives
    // "10a", although the edit still shows "10B".
    const tFall Faelle[] = {{"10b", 1}, {"10B", 0}, {"", 0}};
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Vorgabe.toStdString());
        QString ergebnis;
        Bedienen([&F](TFAusWahl& Fenster) {
            EXPECT_EQ(Fenster.windowTitle(), "Klasse wählen");
            EXPECT_EQ(Titel(*Fenster.Gitter()), QStringList({"#", "Kürzel", "KL", "sKL", "Jg."}));
            EXPECT_EQ(Fenster.Gitter()->model()->rowCount(), 3);
            EXPECT_EQ(Fenster.Gitter()->currentIndex().row(), F.Zeile);
            EXPECT_EQ(Fenster.AuswahlFeld()->text(), F.Vorgabe);
            EXPECT_EQ(Fenster.Gitter()->model()->index(1, 3).data().toString(), "Brandt");
            EXPECT_EQ(Fenster.Gitter()->model()->index(0, 3).data().toString(), "");
            // The grid has the focus from the start, so Return confirms without a click.
            EXPECT_EQ(QApplication::focusWidget(), Fenster.Gitter());
            QTest::keyClick(Fenster.Gitter(), Qt::Key_Return);
        });
        ZeigeListenAuswahl(kKlassen, "Klasse wählen", F.Vorgabe, ergebnis, kTitel);
        EXPECT_TRUE(Gesehen);
        EXPECT_EQ(ergebnis, F.Zeile == 1 ? "10b" : "10a");
    }
}

// Sorted by "Kürzel" descending, the first row is "10b" with its own "#".
TEST_F(FAusWahl, NummerBleibtBeimSortierenBeiIhrerZeile)
{
    QString ergebnis;
    Bedienen([](TFAusWahl& Fenster) {
        QHeaderView* kopf = Fenster.Gitter()->horizontalHeader();
        // Four pixels into column 1 at half height, which hits the title and not the border
        // between two columns.
        const QPoint titel(kopf->sectionViewportPosition(1) + 4, kopf->height() / 2);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, titel);
        // Which direction the first click gives is left open; a second click turns ascending into
        // descending.
        if (kopf->sortIndicatorOrder() == Qt::AscendingOrder)
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, titel);
        EXPECT_EQ(kopf->sortIndicatorSection(), 1);
        EXPECT_EQ(kopf->sortIndicatorOrder(), Qt::DescendingOrder);
        const QAbstractItemModel* m = Fenster.Gitter()->model();
        // Descending by name gives 10b, 10a, 09c, and their numbers are 2, 1, 3. The number
        // belongs to the record and not to the place in the grid.
        EXPECT_EQ(m->index(0, 1).data().toString(), "10b");
        EXPECT_EQ(m->index(0, 0).data().toString(), "2");
        EXPECT_EQ(m->index(2, 1).data().toString(), "09c");
        EXPECT_EQ(m->index(2, 0).data().toString(), "3");
        // "#" sorts by number.
        Fenster.Gitter()->sortByColumn(0, Qt::DescendingOrder);
        EXPECT_EQ(m->index(0, 0).data().toString(), "3");
        Fenster.Gitter()->sortByColumn(1, Qt::DescendingOrder);
        // Column 2 is made current on purpose; the edit still takes the text of the first title
        // column.
        Fenster.Gitter()->setCurrentIndex(m->index(0, 2));
        EXPECT_EQ(Fenster.AuswahlFeld()->text(), "10b"); // the grid's row writes into the edit
        QTest::mouseClick(Fenster.Knopf("agbWaehlen"), Qt::LeftButton);
    });
    ZeigeListenAuswahl(kKlassen, "Klasse wählen", "10a", ergebnis, kTitel);
    EXPECT_TRUE(Gesehen);
    EXPECT_EQ(ergebnis, "10b");
}

// The way of closing decides the result. Esc and the cancel button empty it, closing the window
// keeps the preset, and a double click takes the row.
TEST_F(FAusWahl, EscLeertDasSchliessfeldBehaeltDieVorgabe)
{
    // clang-format off
    struct tFall { const char* Name; std::function<void(TFAusWahl&)> Ende; QString Danach; };
    const tFall Faelle[] = {
        {"Esc",          [](TFAusWahl& F) { QTest::keyClick(F.Gitter(), Qt::Key_Escape); },                   ""},
        {"agbCancel",    [](TFAusWahl& F) { QTest::mouseClick(F.Knopf("agbCancel"), Qt::LeftButton); },         ""},
        {"Schließfeld",  [](TFAusWahl& F) { F.close(); },                                                         "10b"},
        {"Doppelklick",  [](TFAusWahl& F) {
             // The rectangle is in viewport coordinates, so the clicks go to the viewport and not
             // to the grid itself.
             const QRect zelle = F.Gitter()->visualRect(F.Gitter()->model()->index(2, 1));
             QTest::mouseClick(F.Gitter()->viewport(), Qt::LeftButton, {}, zelle.center());
             QTest::mouseDClick(F.Gitter()->viewport(), Qt::LeftButton, {}, zelle.center());
         },                                                                                                     "09c"},
    };
    // clang-format on
    for (const tFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        // Reset for each case, so that a window seen earlier does not count for this one.
        Gesehen = false;
        Bedienen([&F](TFAusWahl& Fenster) {
            // Typing a preset looks for its row.
            Fenster.AuswahlFeld()->clear();
            QTest::keyClicks(Fenster.AuswahlFeld(), "09c");
            // Every case ends with row 2 current, so differing results come from the way of
            // closing alone.
            EXPECT_EQ(Fenster.Gitter()->currentIndex().row(), 2);
            Fenster.Gitter()->setFocus();
            F.Ende(Fenster);
        });
        QString auswahl = "10b";
        const bool bestaetigt = WaehleAusListe(kKlassen, "Klasse wählen", auswahl, kTitel);
        EXPECT_TRUE(Gesehen);
        EXPECT_EQ(bestaetigt, QString::fromUtf8(F.Name) == "Doppelklick");
        // After closing the window the value is still "10b", although the edit already said "09c".
        EXPECT_EQ(auswahl, F.Danach);
    }
}

// Narrow columns still give 225 pixels; the place comes back next time.
TEST_F(FAusWahl, BreiteSuchleisteUndGeometrie)
{
    // The stored width of 900 is not used, as the width follows the columns down to a minimum of
    // 225. The height of 320 is taken over.
    Geometrie = Formular(150, 120, 900, 320);
    QString ergebnis;
    Bedienen([](TFAusWahl& Fenster) {
        EXPECT_EQ(Fenster.width(), 225);
        EXPECT_EQ(Fenster.height(), 320);
        EXPECT_FALSE(Fenster.Suchleiste()->isVisible());
        // Ctrl+F opens the search bar and moves the focus there; the button closes it again.
        QTest::keyClick(&Fenster, Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(Fenster.Suchleiste()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Fenster.Suchleiste()->Suchfeld());
        QTest::mouseClick(Fenster.Knopf("agbSearch"), Qt::LeftButton);
        EXPECT_FALSE(Fenster.Suchleiste()->isVisible());
        EXPECT_EQ(Fenster.Knopf("agbFilterPlus")->toolTip(), "Daten filtern");
        EXPECT_EQ(Fenster.Knopf("agbWaehlen")->toolTip(), "Dialog beenden - Auswahl  übernehmen");
        // F11 confirms like Return.
        QTest::keyClick(Fenster.Gitter(), Qt::Key_F11);
    });
    ZeigeListenAuswahl({"a", "b"}, "Wahl", "", ergebnis, "A");
    EXPECT_TRUE(Gesehen);
    EXPECT_EQ(ergebnis, "a");

    Gesehen = false;
    Bedienen([](TFAusWahl& Fenster) {
        // The size set here has to be in the record after closing.
        Fenster.resize(260, 333);
        QTest::keyClick(Fenster.Gitter(), Qt::Key_F11);
    });
    ZeigeListenAuswahl({"a", "b"}, "Wahl", "", ergebnis, "A");
    EXPECT_TRUE(Gesehen);
    EXPECT_EQ(Geometrie.W, 260);
    EXPECT_EQ(Geometrie.H, 333);

    // An empty list shows one empty row; confirming it gives nothing.
    Gesehen = false;
    Bedienen([](TFAusWahl& Fenster) {
        EXPECT_EQ(Fenster.Gitter()->model()->rowCount(), 1);
        QTest::keyClick(Fenster.Gitter(), Qt::Key_Return);
    });
    // The preset "x" has no row to match and must not come back as the result either.
    ZeigeListenAuswahl({}, "Wahl", "x", ergebnis, "A;B");
    EXPECT_TRUE(Gesehen);
    EXPECT_EQ(ergebnis, "");
}

// "Daten filtern" puts drop-downs into the titles; "Datenfilter löschen"
// takes them and every condition away. The search bar matches from the
// start of a cell.
TEST_F(FAusWahl, FilterUndSucheAbDemAnfang)
{
    QString ergebnis;
    Bedienen([](TFAusWahl& Fenster) {
        auto* kopf = qobject_cast<tFilterKopf*>(Fenster.Gitter()->horizontalHeader());
        ASSERT_NE(kopf, nullptr);
        EXPECT_FALSE(kopf->FilterAn());
        QTest::mouseClick(Fenster.Knopf("agbFilterPlus"), Qt::LeftButton);
        ASSERT_TRUE(kopf->FilterAn());
        QStringList angeboten;
        // The answer is prepared before the click, because the click opens the list.
        BeantworteFilterAuswahl(angeboten, {"10"});
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, kopf->Knopf(4).center());
        // "10" occurs in two rows but is offered once, and the values are in text order, so "10"
        // comes before "9".
        EXPECT_EQ(angeboten, QStringList({"(alle)", "10", "9"}));
        EXPECT_EQ(Fenster.Gitter()->model()->rowCount(), 2);
        QTest::mouseClick(Fenster.Knopf("agbFilterClear"), Qt::LeftButton);
        EXPECT_FALSE(kopf->FilterAn());
        EXPECT_EQ(Fenster.Gitter()->model()->rowCount(), 3);

        QTest::mouseClick(Fenster.Knopf("agbSearch"), Qt::LeftButton);
        // "10a" and "10b" contain a 0 as well, but only "09c" starts with it, hence one hit.
        QTest::keyClicks(Fenster.Suchleiste()->Suchfeld(), "0");
        Fenster.Suchleiste()->Naechster();
        EXPECT_EQ(Fenster.Suchleiste()->Ergebnis(), "(1 von 1)");
        EXPECT_EQ(Fenster.AktuelleZelle(1), "09c");
        QTest::mouseClick(Fenster.Knopf("agbWaehlen"), Qt::LeftButton);
    });
    ZeigeListenAuswahl(kKlassen, "Klasse wählen", "", ergebnis, kTitel);
    EXPECT_TRUE(Gesehen);
    EXPECT_EQ(ergebnis, "09c");
}

// The export hands the shown table, sorted as shown, to the format chooser.
TEST_F(FAusWahl, ExportDerGezeigtenTabelle)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("klassen.csv");
    tSkriptFormatWaehler format({u'C', datei});
    tSkriptPresenter meldungen;
    QString ergebnis;
    Bedienen([](TFAusWahl& Fenster) {
        // Ascending order puts "09c" first, which differs from the order of the list.
        Fenster.Gitter()->sortByColumn(1, Qt::AscendingOrder);
        QTest::mouseClick(Fenster.Knopf("agbExport"), Qt::LeftButton);
        // The export leaves the window open, so it still has to be closed.
        QTest::mouseClick(Fenster.Knopf("agbCancel"), Qt::LeftButton);
    });
    ZeigeListenAuswahl(kKlassen, "Klasse wählen", "", ergebnis, kTitel);
    EXPECT_TRUE(Gesehen);
    ASSERT_EQ(format.Gezeigt.size(), 1);
    QFile gelesen(datei);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    // Accepts both kinds of line ending and drops the empty piece after the last one.
    const QStringList zeilen =
        QString::fromUtf8(gelesen.readAll()).split(QRegularExpression("\\r?\\n"), Qt::SkipEmptyParts);
    // One line of titles and three rows.
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_TRUE(zeilen[0].contains("Kürzel")) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].contains("09c")) << zeilen[1].toStdString();
    // In this row the digit 3 occurs only in the "#" column, so the number is exported along with
    // its row.
    EXPECT_TRUE(zeilen[1].contains("3")) << zeilen[1].toStdString();
    // The last format is remembered beyond this test, so it is reset for the tests that follow.
    LetztesExportFormat() = {};
}
