/*
 * Plays one full change of settings through the real windows: main window, open single analysis
 * and the modal settings dialog share one tQZ4Dat. A timer operates the dialog while the triggered
 * action waits for it to close. After that the test checks the path of the values: into the shared
 * settings, on to fonts and icons of both windows, and into files that a second settings store
 * reads back.
 */
#include "Bildschirmfoto.h"
#include "ancillary/EinstellungsHost.h"
#include "ancillary/IconDat.h"
#include "ancillary/ui/EinstellungsFenster.h"
#include "ancillary/ui/FQZ4Parameter.h"
#include "ancillary/ui/IconSetAnwenden.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/QZ4Dat.h"
#include "classview/ui/ErgebnisBereich.h"
#include "classview/ui/FQZ4.h"
#include "single/ui/EinzelAnalyseKopplung.h"
#include "single/ui/FEinzelAnalyse.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The main window's "Einstellungen" as a teacher uses it: the dialog opens,
// the subject replacement of WPU, the result font and the icon set are
// changed, "Speichern"; the window follows at once and the files keep it all.

namespace {

// The icon data is taken from the build folder, not from an installed program.
const QString Gebaut = QStringLiteral(QZ4_BINARY_DIR "/share/qz4/");

} // namespace

TEST(EinstellungsBefehl, GespeicherteEinstellungenWirkenSofortUndBleiben)
{
    tSkriptPresenter meldungen;
    QTemporaryDir ordner;
    tEinstellungsPfade pfade;
    // All three paths point to the temporary folder, so no settings are read from or written to
    // the user's own folders.
    pfade.Schulpath = pfade.IniPath = pfade.DatPath = ordner.path() + QLatin1Char('/');
    tEinstellungsSpeicher speicher(pfade);

    tQZ4Dat dat;
    tIconDat icons;
    IconDBVorbereiten(icons, Gebaut);
    // The icon set is asked for through a lambda that refers to dat, so a changed setting is seen
    // at the next look without rebuilding the store. dat and icons must outlive it.
    tIconStore store{icons, [&dat] { return dat.Parameter.Allgemein.Iconset; }, [] { return Gebaut; }, QString()};
    tEingesetzt<tBilderAnwender> eingesetzt{BilderAnwender(), store};
    TFQZ4 fenster(dat);
    // Works on a copy, so that the demo file in the source tree stays as it is.
    const QString kopie = ordner.filePath("klasse-10a.qz4l");
    QFile::copy(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"), kopie);
    fenster.NotendateiOeffnen(kopie);
    fenster.SetzeEinstellungsSpeicher(&speicher);
    tEinstellungsHost offline;
    tFehlendeFensterDienste andere;
    // Store and window are handed over as functions that capture references, so both have to
    // outlive dienste.
    tEinstellungsFenster dienste(
        dat, offline, andere, icons, [&speicher] { return &speicher; }, [&fenster] { return &fenster; });
    // As the program couples them: the single analysis in front of the settings.
    tKeineHostDienste host;
    tEinzelAnalyseKopplung kopplung(dat, fenster, host, dienste);
    // The window gets the coupling, not dienste directly; a request for the settings reaches
    // dienste through it.
    fenster.SetzeFensterDienste(&kopplung);
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // Opened before the settings change, so that its update while open can be checked below.
    kopplung.Einzelanalyse(1);
    ASSERT_TRUE(kopplung.Fenster());

    bool gesehen = false;
    // Has to be scheduled before the action is triggered: trigger() returns after the modal dialog
    // has closed, and the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, &fenster, [&] {
        auto* dialog = qobject_cast<TFQZ4Parameter*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // A failed ASSERT leaves just this lambda, so the flag tells the test body whether the
        // dialog was really found.
        gesehen = true;
        auto* ersetzungen = dialog->findChild<QTableWidget*>(QStringLiteral("Fachersetzungen"));
        // Column 0 holds the subject and column 1 its replacement; the row is searched because its
        // position is not fixed here.
        for (int r = 0; r < ersetzungen->rowCount(); ++r)
            if (ersetzungen->item(r, 0)->text() == QLatin1String("WPU"))
                ersetzungen->item(r, 1)->setText(QStringLiteral("IF"));
        dialog->findChild<QSpinBox*>(QStringLiteral("ErgebnisFontGroesse"))->setValue(16);
        dialog->findChild<QSpinBox*>(QStringLiteral("BildschirmFontGroesse"))->setValue(14);
        dialog->findChild<QGroupBox*>(QStringLiteral("Iconset"))->findChildren<QRadioButton*>().at(2)->click();
        Bildschirmfoto(dialog, QStringLiteral("befehl-dialog"));
        // Saving also closes the dialog, which lets trigger() below return.
        dialog->findChild<QAction*>(QStringLiteral("Action_Speichern"))->trigger();
    });
    fenster.Aktion(QStringLiteral("Action_ParameterIO"))->trigger();
    ASSERT_TRUE(gesehen);
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());

    // The single replacement is stored as a pair enclosed in semicolons.
    EXPECT_EQ(dat.Parameter.FachErsetzungen, QStringLiteral(";WPU=IF;"));
    EXPECT_EQ(dat.Parameter.Allgemein.FontSizeEF, 16);
    EXPECT_EQ(dat.Parameter.Allgemein.Iconset, 2);
    // The result panes and the tool bar follow at once.
    auto* pane = fenster.findChild<tErgebnisAnzeige*>(QStringLiteral("Pane05"));
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->font().pointSize(), 16);
    EXPECT_EQ(fenster.findChild<QTableView*>(QStringLiteral("Gitter"))->font().pointSize(), 14);
    // And the open single analysis.
    TfEinzelAnalyse* analyse = kopplung.Fenster();
    ASSERT_TRUE(analyse);
    // The single analysis scales its fonts with its own zoom, so the expected sizes depend on it.
    // With a zoom of 1 the result list would have 16 + 2 = 18 points and the grid 14 - 2 + 1 = 13.
    const int eaZoom = analyse->ZoomFaktor();
    EXPECT_EQ(analyse->findChild<QWidget*>(QStringLiteral("Ergebnisliste"))->font().pointSize(), 16 + 2 * eaZoom);
    EXPECT_EQ(analyse->findChild<QTableView*>(QStringLiteral("Notengitter"))->font().pointSize(), 14 - 2 + eaZoom);
    EXPECT_EQ(icons.ColID, 2);
    // Icons are compared as pixels, since two separately built icons share no identity that could
    // be compared.
    const QImage bild = fenster.Aktion(QStringLiteral("Action_PrognosedatenSave"))->icon().pixmap(32, 32).toImage();
    const QImage erwartet = IconSetBild(icons, QStringLiteral("document-save"), 2).pixmap(32, 32).toImage();
    EXPECT_EQ(bild, erwartet);
    EXPECT_EQ(analyse->Aktion(QStringLiteral("Action_Save"))->icon().pixmap(32, 32).toImage(), erwartet);
    Bildschirmfoto(&fenster, QStringLiteral("befehl-hauptfenster"));

    // The next start reads them back.
    tQZ4Dat neu;
    // A fresh store and fresh settings on the same paths, so the values can come from the files
    // alone and not from memory.
    tEinstellungsSpeicher wieder(pfade);
    wieder.LiesGlobaleParameter(neu);
    wieder.LiesBenutzerParameter(neu);
    EXPECT_EQ(neu.Parameter.FachErsetzungen, QStringLiteral(";WPU=IF;"));
    EXPECT_EQ(neu.Parameter.Allgemein.FontSizeEF, 16);
    EXPECT_EQ(neu.Parameter.Allgemein.Iconset, 2);
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath(QStringLiteral("G_QZ4.INI"))));
}
