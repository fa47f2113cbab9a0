/*
 * Operates the export format window through its named widgets and checks how format, file name and
 * result stay in step. Save dialogs are answered by a scripted selection: a prepared answer is
 * used as the chosen file, otherwise the dialog counts as cancelled. The last test lets
 * ExportiereGrid open the window itself and confirms it from a timer, using the globally
 * remembered format as the starting value.
 */
#include "app/ui/ExportFormatFenster.h"
#include "export/GridExport.h"
#include "support/Eingesetzt.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptPresenter.h"
#include "support/TestTabelle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Puts the object name into the failure text, as a null pointer alone would not tell which widget
// is missing.
template <typename T> T* kind(QWidget& Fenster, const QString& Name)
{
    T* w = Fenster.findChild<T*>(Name);
    EXPECT_NE(w, nullptr) << Name.toStdString();
    return w;
}

} // namespace

TEST(ExportFormatFenster, ZeigtFormatUndDateiUndHaeltSieImGleichschritt)
{
    QTemporaryDir ordner;
    tSkriptDateiAuswahl auswahl;
    TfExportFormat fenster({u'E', ordner.filePath("klasse.xlsx")});
    fenster.show();
    // The isVisible checks below are meaningful only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Export-Format wählen"));
    const QStringList erwartet = {"Html", "MS-Word", "MS-Excel",       "CSV",
                                  "RTF",  "PDF",     "Zwischenablage", "Zwischenablage (Html-Format)"};
    QStringList beschriftungen;
    // findChildren follows the order of the children, so the comparison covers the sequence of the
    // formats as well as their labels.
    for (const QRadioButton* radio : fenster.findChildren<QRadioButton*>())
        beschriftungen.append(radio->text());
    EXPECT_EQ(beschriftungen, erwartet);
    EXPECT_TRUE(kind<QRadioButton>(fenster, "rbFormatE")->isChecked());
    QLineEdit* edit = kind<QLineEdit>(fenster, "edDateiname");
    EXPECT_EQ(edit->text(), ordner.filePath("klasse.xlsx"));

    // The clipboard needs no file, so the name field and its button disappear.
    kind<QRadioButton>(fenster, "rbFormatZ")->click();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(kind<QPushButton>(fenster, "btDatei")->isVisible());
    kind<QRadioButton>(fenster, "rbFormatC")->click();
    EXPECT_TRUE(edit->isVisible());
    // Changing the format swaps only the extension: klasse.xlsx becomes klasse.csv in the same
    // folder, although the field was hidden in between.
    EXPECT_EQ(edit->text(), ordner.filePath("klasse.csv"));

    // A double click in the edit opens the save dialog like "Datei".
    auswahl.Antworte(ordner.filePath("gewaehlt.csv"));
    QTest::mouseDClick(edit, Qt::LeftButton);
    EXPECT_EQ(edit->text(), ordner.filePath("gewaehlt.csv"));
    // Fatal, because first() needs an entry; the count also shows that the double click opened
    // just one dialog.
    ASSERT_EQ(auswahl.Dialoge().size(), 1);
    EXPECT_EQ(auswahl.Dialoge().first().StandardEndung, QStringLiteral("csv"));

    kind<QPushButton>(fenster, "btExport")->click();
    EXPECT_EQ(fenster.result(), QDialog::Accepted);
    EXPECT_EQ(fenster.Ergebnis().Format, u'C');
    EXPECT_EQ(fenster.Ergebnis().FileName, ordner.filePath("gewaehlt.csv"));
}

TEST(ExportFormatFenster, GetippterNameUndSchliessen)
{
    QTemporaryDir ordner;
    tSkriptDateiAuswahl auswahl; // answers nothing: every dialog is cancelled
    // A blank format and an empty name leave the window to its default, Html.
    TfExportFormat fenster({u' ', {}});
    fenster.show();
    EXPECT_TRUE(kind<QRadioButton>(fenster, "rbFormatH")->isChecked());

    QLineEdit* edit = kind<QLineEdit>(fenster, "edDateiname");
    QTest::keyClicks(edit, ordner.filePath("fehlt/x.htm"));
    kind<QPushButton>(fenster, "btExport")->click();
    EXPECT_TRUE(fenster.isVisible()); // missing folder, dialog cancelled: stays open
    EXPECT_EQ(auswahl.Dialoge().size(), 1);

    kind<QPushButton>(fenster, "btSchliessen")->click();
    EXPECT_FALSE(fenster.isVisible());
    // '~' as the format tells the caller that the window was closed without an export.
    EXPECT_EQ(fenster.Ergebnis().Format, u'~');
}

TEST(ExportFormatFenster, ExportiereGridFragtImFenster)
{
    QTemporaryDir ordner;
    tSkriptPresenter skript;
    tFensterExportFormatWaehler waehler;
    // Puts the window-based chooser in the place of the global one, so that ExportiereGrid asks
    // through the real window.
    const tEingesetzt<tExportFormatWaehler> eingesetzt(ExportFormatWaehler(), waehler);
    // The call below passes a blank format and no name, so the window starts from this remembered
    // choice and can be confirmed unchanged.
    LetztesExportFormat() = {u'C', ordner.filePath("klasse.csv")};

    bool gesehen = false;
    // Must be queued before ExportiereGrid, which does not return until the modal window is
    // closed.
    QTimer::singleShot(0, [&gesehen] {
        auto* fenster = qobject_cast<TfExportFormat*>(QApplication::activeModalWidget());
        ASSERT_NE(fenster, nullptr);
        gesehen = true;
        QTest::mouseClick(fenster->findChild<QPushButton*>("btExport"), Qt::LeftButton);
    });
    tTestTabelle tabelle = Klassentabelle();
    EXPECT_TRUE(ExportiereGrid(tabelle, u' ', {}));

    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath("klasse.csv")));
    EXPECT_EQ(skript.Letzte().Anweisung, QStringLiteral("Daten wurden gespeichert"));
    // The remembered choice outlives the test and would otherwise point into a deleted temporary
    // folder.
    LetztesExportFormat() = {};
}
