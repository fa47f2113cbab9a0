#include "DemoHostFenster.h"

#include <QAction>
#include <QImage>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

// The grid of a computed host class looks the same, pixel for pixel, with
// the window's own delegate (which keeps the pictures of its cells) as with
// the style painting every cell: in colour and plain, at two zoom steps,
// painted afresh and from the kept pictures, with a cell selected.

namespace {

QImage Bild(QTableView& Gitter)
{
    return Gitter.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TEST(FQZ4Gitter, ZellenWieVomStilGemalt)
{
    tDemoHostFenster h;
    ASSERT_TRUE(h.Kopie.Bereit()) << qPrintable(h.Kopie.Fehlt());
    ASSERT_TRUE(h.MeldeAn(QStringLiteral("ADMIN")));
    h.Fenster.HostKlasseLaden(QStringLiteral("09a"));
    for (int r = 1; r < h.Fenster.Tabelle().Zeilenzahl(); ++r)
        h.Fenster.Tabelle().SetzeMarke(r, tMarke::An);
    h.Fenster.Aktion(QStringLiteral("Action_PrognoseBerechnen"))->trigger();
    h.Fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.Fenster));
    auto* gitter = h.Fenster.findChild<QTableView*>(QStringLiteral("Gitter"));
    ASSERT_TRUE(gitter);
    QAbstractItemDelegate* eigener = gitter->itemDelegate();
    QStyledItemDelegate standard;

    // clang-format off
    struct Fall { bool farbig; int zoom; bool auswahl; };
    const Fall faelle[] = {{true, 0, false}, {false, 0, false}, {true, 2, false}, {false, 2, false}, {true, 0, true}};
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "farbig " << f.farbig << ", Zoom " << f.zoom << ", Auswahl " << f.auswahl);
        h.Dat.Parameter.FarbWerte.ColorMode = f.farbig;
        h.Fenster.AnsichtAktualisieren();
        h.Fenster.findChild<QSlider*>(QStringLiteral("Zoom"))->setValue(f.zoom);
        if (f.auswahl)
            gitter->setCurrentIndex(gitter->model()->index(3, 4));
        QApplication::processEvents();
        gitter->setItemDelegate(eigener);
        const QImage neu = Bild(*gitter);
        const QImage gemerkt = Bild(*gitter);
        gitter->setItemDelegate(&standard);
        const QImage stil = Bild(*gitter);
        gitter->setItemDelegate(eigener);
        ASSERT_FALSE(stil.isNull());
        EXPECT_TRUE(neu == stil);
        EXPECT_TRUE(gemerkt == stil);
    }
    // Colour and plain mode differ in the grid, so the comparison saw both.
    h.Dat.Parameter.FarbWerte.ColorMode = true;
    h.Fenster.AnsichtAktualisieren();
    const QImage farbig = Bild(*gitter);
    h.Dat.Parameter.FarbWerte.ColorMode = false;
    h.Fenster.AnsichtAktualisieren();
    EXPECT_FALSE(Bild(*gitter) == farbig);
}
