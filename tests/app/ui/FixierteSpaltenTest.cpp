/*
 * Checks an overlay table that keeps a grid's first columns in place at its left edge. One test
 * changes the grid step by step (scrolling, column widths, the fixed count) and reads the
 * overlay's state after each step. The other compares pictures against a second grid on the same
 * model that has no overlay. Both wait for the window to be exposed before they measure, since
 * geometry and scroll ranges depend on the layout.
 */
#include "app/ui/FixierteSpalten.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

// The first columns stay on the left edge, scroll up and down with the grid
// and share its selection.
TEST(FixierteSpalten, ErsteSpaltenBleibenStehen)
{
    QStandardItemModel modell(60, 30);
    for (int z = 0; z < 60; ++z)
        for (int s = 0; s < 30; ++s)
            modell.setItem(z, s, new QStandardItem(QStringLiteral("%1/%2").arg(z).arg(s)));
    QTableView gitter;
    gitter.setModel(&modell);
    gitter.resize(500, 300);
    // Hidden before the overlay exists. The count of 3 goes by column index, hidden ones included:
    // it covers columns 0 to 2, of which only 0 and 2 are seen.
    gitter.setColumnHidden(1, true);
    tFixierteSpalten fixiert(gitter);
    fixiert.SetzeAnzahl(3);
    gitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gitter));

    QTableView* fest = fixiert.Ansicht();
    EXPECT_TRUE(fest->isVisible());
    EXPECT_FALSE(fest->isColumnHidden(0));
    EXPECT_TRUE(fest->isColumnHidden(1)); // hidden in the grid
    EXPECT_FALSE(fest->isColumnHidden(2));
    EXPECT_TRUE(fest->isColumnHidden(3));
    EXPECT_EQ(fest->selectionModel(), gitter.selectionModel());

    gitter.verticalScrollBar()->setValue(20);
    EXPECT_EQ(fest->verticalScrollBar()->value(), 20);
    gitter.horizontalScrollBar()->setValue(gitter.horizontalScrollBar()->maximum());
    // The expected left edge is directly inside the grid's frame, with no allowance for a row
    // header.
    EXPECT_EQ(fest->geometry().left(), gitter.frameWidth());

    // A fixed column resized widens the overlay; a column beside it leaves it as it is.
    const int breite = fest->width();
    gitter.setColumnWidth(0, gitter.columnWidth(0) + 40);
    EXPECT_EQ(fest->columnWidth(0), gitter.columnWidth(0));
    EXPECT_EQ(fest->width(), breite + 40);
    gitter.setColumnWidth(5, gitter.columnWidth(5) + 40);
    EXPECT_EQ(fest->width(), breite + 40);
    EXPECT_TRUE(fest->isColumnHidden(5));

    // A count of zero takes the overlay off the screen; the object stays and can still be asked.
    fixiert.SetzeAnzahl(0);
    EXPECT_FALSE(fest->isVisible());
}

// Under the overlay the grid shows exactly the overlay's picture, beside it
// exactly what a grid without fixed columns shows, scrolled either way.
TEST(FixierteSpalten, BildWieOhneUeberlagerung)
{
    QStandardItemModel modell(60, 30);
    for (int z = 0; z < 60; ++z)
        for (int s = 0; s < 30; ++s)
            modell.setItem(z, s, new QStandardItem(QStringLiteral("Zelle %1/%2").arg(z).arg(s)));
    QTableView gitter;
    QTableView ohne;
    // Here the grids are already on screen when the overlay is attached, the reverse of the order
    // in the test above.
    for (QTableView* ansicht : {&gitter, &ohne}) {
        ansicht->setModel(&modell);
        ansicht->resize(600, 400);
        ansicht->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
    }
    tFixierteSpalten fixiert(gitter);
    fixiert.SetzeAnzahl(2);
    QTableView* fest = fixiert.Ansicht();
    for (const auto& [waagrecht, senkrecht] : {std::pair{0, 0}, std::pair{3, 10}, std::pair{20, 45}}) {
        for (QTableView* ansicht : {&gitter, &ohne}) {
            ansicht->horizontalScrollBar()->setValue(waagrecht);
            ansicht->verticalScrollBar()->setValue(senkrecht);
        }
        // Delivers the events still pending from scrolling before the pictures are taken.
        QCoreApplication::processEvents();
        const QImage bild = gitter.grab().toImage();
        const QRect ueberlagert = fest->geometry();
        // QImage treats pictures of different formats as unequal, so the format is matched before
        // comparing.
        EXPECT_EQ(bild.copy(ueberlagert), fest->grab().toImage().convertToFormat(bild.format()))
            << waagrecht << "/" << senkrecht;
        // QRect::right() is the last column inside the rectangle, hence the + 1 and - 1. With
        // right() at 200 in a picture 600 wide, the strip starts at 201 and is 399 wide.
        const QRect daneben(ueberlagert.right() + 1, 0, bild.width() - ueberlagert.right() - 1, bild.height());
        EXPECT_EQ(bild.copy(daneben), ohne.grab().toImage().convertToFormat(bild.format()).copy(daneben))
            << waagrecht << "/" << senkrecht;
    }
}
