/*
 * Opens eight windows at once on shared settings and one icon store, and checks their pictures in
 * every icon set. Set 2 is chosen before the windows are built, so the first round tests what they
 * apply themselves; the later rounds switch all open windows to sets 1, 2 and 0. In each set the
 * windows and their menus are also handed to the photograph helpers at fixed zoom steps. Fixed
 * counts of named commands keep the picture checks from passing on windows with nothing to check,
 * and no message may appear throughout.
 */
#include "../../overviews/UebersichtsTestdaten.h"
#include "../../printing/ZaehlenderReportHost.h"
#include "Bildschirmfoto.h"
#include "FensterBilderPruefung.h"
#include "ancillary/IconDat.h"
#include "ancillary/ui/About.h"
#include "ancillary/ui/FTextEditor.h"
#include "ancillary/ui/IconSetAnwenden.h"
#include "ancillary/ui/SplashScreen.h"
#include "app/settings/QZ4Dat.h"
#include "overviews/ui/FLDUebersicht.h"
#include "overviews/ui/FPDUebersicht.h"
#include "printing/ui/ExplorerDruck.h"
#include "printing/ui/ReportDesigner.h"
#include "printing/ui/ReportVorschau.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <QBuffer>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The windows beside the main window and the single analysis: the
// Report-Explorer with its preview and designer panel, both overviews with
// their charts' menus, the text editor, the about window and the splash.
// With QZ4_BILDSCHIRMFOTOS set to a folder, each is photographed there in
// every set, at zoom 0 and at its largest zoom where it zooms.

namespace {

const QString Gebaut = QStringLiteral(QZ4_BINARY_DIR "/share/qz4/");

QByteArray EineSeitePdf()
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        // Painter and writer live in a block of their own: leaving it ends the painting and
        // completes the PDF, so the buffer is read afterwards with the whole document in it.
        QPdfWriter pdf(&puffer);
        QPainter maler(&pdf);
        maler.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        maler.drawText(QRect(0, 0, pdf.width(), pdf.height() / 4), Qt::AlignCenter, QStringLiteral("Klassenliste 10a"));
    }
    return puffer.data();
}

tPrognoseDatenListe Schueler()
{
    tPrognoseDatenListe l;
    l.insert(0, TestPrognose(QStringLiteral("Bauer"), QStringLiteral("Paul"), 1));
    l.insert(1, TestPrognose(QStringLiteral("Özdemir"), QStringLiteral("Can"), 2, QStringLiteral("ESA")));
    return l;
}

// The set chosen before the windows open: each applies it in its own styling.
constexpr int kErsterSatz = 2;

// With every command there to be seen: the document folders on, a host class.
tQZ4Dat Einstellungen(int Iconset)
{
    tQZ4Dat dat;
    dat.Parameter.Allgemein.Iconset = Iconset;
    dat.VarnikDaten.Dokumentenverwaltung = true;
    dat.Parameter.Steuerung.VarnikKlasse = QStringLiteral("10a");
    return dat;
}

// The order of the members matters. They are built from top to bottom, so settings, icon data and
// store exist before the first window, and they are destroyed in reverse, so the windows go while
// what they were given still exists.
struct tWeitereFenster
{
    tWeitereFenster()
    {
        // Runs when all members are built, so the windows appear with the store in place and the
        // editor already filled.
        editor.SetzeText(QStringLiteral("Name: Bauer, Paul\nPrognose: MSA\n"));
        for (QWidget* w : Alle())
            w->show();
    }
    QList<QWidget*> Alle() { return {&explorer, &vorschau, &designer, &pd, &ld, &editor, &about, &splash}; }

    QTemporaryDir ordner;
    tSkriptPresenter meldungen;
    tQZ4Dat dat = Einstellungen(kErsterSatz);
    tIconDat icons;
    // The lambda reads the set number at each call, so a later change in dat is seen by the store.
    // It holds this, so the object must stay where it was built.
    tIconStore store{icons, [this] { return dat.Parameter.Allgemein.Iconset; }, [] { return Gebaut; }, QString()};
    // Refers to store, so it has to follow it, and it has to precede the windows that are to find
    // the store.
    tEingesetzt<tBilderAnwender> eingesetzt{BilderAnwender(), store};
    tZaehlenderReportHost host;
    TfQZ4ExplorerDruck explorer{dat, Schueler(), 2024, 2, host, true};
    TfReportVorschau vorschau{EineSeitePdf(), QStringLiteral("Klassenliste"), dat.ReportExplorerfenster};
    TfReportDesigner designer{ordner.filePath(QStringLiteral("Brief.odt"))};
    TFPDUebersicht pd{dat, Statistik(), kListe};
    TFLDUebersicht ld{dat, FesteHistorie, 7, QStringLiteral("Muster, Max")};
    TFTextEditor editor;
    TAbout about{{QStringLiteral("QZ4-Prognosemodul für Varnik")}, {}, [] {}};
    TSplashScreen splash{QStringLiteral("Programmversion: 0.1.0.0 - Erstellt am 01.08.2026 07:05:09")};
};

} // namespace

TEST(FensterBilder, WeitereFensterHabenJedesBildInJedemSatz)
{
    tWeitereFenster f;
    for (QWidget* w : f.Alle()) {
        // Checks and photographs need a window that is really on screen; if one does not appear,
        // the test ends here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->windowTitle().toStdString();
        EXPECT_TRUE(Unbenannte(w).isEmpty())
            << w->windowTitle().toStdString() << ": " << Unbenannte(w).join(u'\n').toStdString();
        // No set has been applied from here yet, so set 2 must have come from the window's own
        // opening.
        PruefeBilder(f.icons, w, kErsterSatz);
    }
    // Each window's commands are there to be named: the lists above are not empty by accident.
    // clang-format off
    const std::pair<QWidget*, int> anzahlen[] = {
        {&f.explorer, 6}, {&f.vorschau, 3}, {&f.designer, 3}, {&f.pd, 6}, {&f.ld, 8}, {&f.editor, 16},
        {&f.about, 2}, {&f.splash, 0},
    };
    // clang-format on
    for (const auto& [w, anzahl] : anzahlen)
        EXPECT_EQ(Benannte(w).size(), anzahl) << w->windowTitle().toStdString();

    // Starting from set 2, the order 1, 2, 0 makes each step a real change and ends with the
    // program's own images.
    for (int satz : {1, 2, 0}) {
        // The setting changes before the windows do, so the store and the call below name the same
        // set.
        f.dat.Parameter.Allgemein.Iconset = satz;
        WendeIconSetAufAlleFensterAn(f.icons, satz, true);
        // A missing database would leave the program's own images in place without any message, so
        // its presence is asserted.
        ASSERT_TRUE(f.icons.DBExist);
        for (QWidget* w : f.Alle())
            PruefeBilder(f.icons, w, satz);

        const auto foto = [satz](QWidget* W, const QString& Name, int Zoom = 0) {
            // For the explorer in set 1 at zoom 0 the name becomes reportexplorer-satz1-zoom0, so
            // pictures of different sets and steps do not overwrite each other.
            Bildschirmfoto(W, QStringLiteral("%1-satz%2-zoom%3").arg(Name).arg(satz).arg(Zoom));
        };
        auto* explorerZoom = f.explorer.findChild<QSlider*>();
        // The largest step is read from the slider, so the photograph follows a changed range.
        for (int stufe : {0, explorerZoom->maximum()}) {
            explorerZoom->setValue(stufe);
            foto(&f.explorer, QStringLiteral("reportexplorer"), stufe);
        }
        explorerZoom->setValue(0);
        foto(&f.vorschau, QStringLiteral("reportvorschau"));
        foto(&f.designer, QStringLiteral("reportdesigner"));
        // One overview takes the step through its method, the other through its slider; both go
        // back to 0 before their menus are photographed.
        for (int stufe : {0, 5}) {
            f.pd.SetzeZoomFaktor(stufe);
            foto(&f.pd, QStringLiteral("prognosenuebersicht"), stufe);
            f.ld.findChild<QSlider*>(QStringLiteral("atb_Zoom"))->setValue(stufe);
            foto(&f.ld, QStringLiteral("leistungsdatenuebersicht"), stufe);
        }
        f.pd.SetzeZoomFaktor(0);
        f.ld.findChild<QSlider*>(QStringLiteral("atb_Zoom"))->setValue(0);
        // Both overviews use the same object name for their menu, so each search starts at its own
        // window.
        BildschirmfotoDesMenues(f.pd.findChild<QMenu*>(QStringLiteral("Diagrammmenue")), &f.pd,
                                QStringLiteral("prognosenuebersicht-menue-satz%1").arg(satz));
        BildschirmfotoDesMenues(f.ld.findChild<QMenu*>(QStringLiteral("Diagrammmenue")), &f.ld,
                                QStringLiteral("leistungsdatenuebersicht-menue-satz%1").arg(satz));
        foto(&f.editor, QStringLiteral("texteditor"));
        // The ampersand that marks a menu's shortcut key is removed from the title before it goes
        // into the file name.
        for (QAction* menue : f.editor.findChild<QMenuBar*>()->actions())
            BildschirmfotoDesMenues(menue->menu(), &f.editor,
                                    QStringLiteral("texteditor-%1-satz%2").arg(menue->text().remove(u'&')).arg(satz));
        foto(&f.about, QStringLiteral("informationen"));
        foto(&f.splash, QStringLiteral("splash"));
    }
    EXPECT_TRUE(f.meldungen.Meldungen().isEmpty());
}
