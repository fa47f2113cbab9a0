#include "app/ui/FilterAuswahl.h"
#include "app/ui/FilterKopf.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleHints>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void Setze(tFilterAuswahl& Auswahl, int Eintrag, Qt::CheckState Zustand)
{
    Auswahl.Liste()->item(Eintrag)->setCheckState(Zustand);
}

} // namespace

// "(alle)" and the values keep each other in step; the result is what the
// filter needs: the ticked values, or nothing for "every row".
TEST(FilterAuswahl, AlleUndEinzelneWerte)
{
    tFilterAuswahl auswahl({"AL", "IF", "NW"}, {});
    EXPECT_EQ(auswahl.Liste()->item(0)->text(), "(alle)");
    EXPECT_TRUE(auswahl.Gewaehlt().isEmpty());

    Setze(auswahl, 2, Qt::Unchecked); // IF
    EXPECT_EQ(auswahl.Liste()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(auswahl.Gewaehlt(), QStringList({"AL", "NW"}));

    Setze(auswahl, 2, Qt::Checked);
    EXPECT_EQ(auswahl.Liste()->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(auswahl.Gewaehlt().isEmpty());

    // Unticking "(alle)" clears every box; an empty choice filters nothing.
    Setze(auswahl, 0, Qt::Unchecked);
    for (int i = 1; i < auswahl.Liste()->count(); ++i)
        EXPECT_EQ(auswahl.Liste()->item(i)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(auswahl.Gewaehlt().isEmpty());
    Setze(auswahl, 3, Qt::Checked);
    EXPECT_EQ(auswahl.Gewaehlt(), QStringList({"NW"}));

    // A filter in force comes back ticked.
    tFilterAuswahl wieder({"AL", "IF", "NW"}, {"IF"});
    EXPECT_EQ(wieder.Gewaehlt(), QStringList({"IF"}));
}

TEST(FilterAuswahl, OkUebernimmtAbbrechenNicht)
{
    for (const bool ok : {true, false}) {
        tFilterAuswahl auswahl({"1", "2"}, {});
        QTimer::singleShot(0, &auswahl, [&auswahl, ok] {
            Setze(auswahl, 1, Qt::Unchecked);
            for (QPushButton* knopf : auswahl.findChildren<QPushButton*>())
                if (knopf->text() == (ok ? "OK" : "Abbrechen"))
                    knopf->click();
        });
        EXPECT_EQ(auswahl.Ausfuehren(QPoint(10, 10)), ok);
        EXPECT_EQ(auswahl.Gewaehlt(), QStringList({"2"}));
    }
}

// Only the button at a section's right edge asks for the filter, and only
// while filtering is on; a click elsewhere stays a header click.
TEST(FilterKopf, KnopfAmRechtenRand)
{
    QStandardItemModel modell(2, 3);
    modell.setHorizontalHeaderLabels({"ID", "Name", "WPU-Fach"});
    QTableView ansicht;
    auto* kopf = new tFilterKopf(&ansicht);
    ansicht.setHorizontalHeader(kopf);
    ansicht.setModel(&modell);
    ansicht.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ansicht));
    // Clicks in quick succession must not count as double clicks.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
    QSignalSpy gewuenscht(kopf, &tFilterKopf::FilterGewuenscht);
    QSignalSpy geklickt(kopf, &QHeaderView::sectionPressed);

    const int breiteOhne = kopf->sectionSizeHint(2);
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, kopf->Knopf(2).center());
    EXPECT_EQ(gewuenscht.count(), 0);
    EXPECT_EQ(geklickt.count(), 1);

    kopf->SetzeFilterAn(true);
    EXPECT_GT(kopf->sectionSizeHint(2), breiteOhne);
    ansicht.resizeColumnsToContents();
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, kopf->Knopf(2).center());
    ASSERT_EQ(gewuenscht.count(), 1);
    EXPECT_EQ(gewuenscht.first().at(0).toInt(), 2);
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(1) + kopf->sectionSize(1) / 3, 5));
    EXPECT_EQ(gewuenscht.count(), 1);
    EXPECT_EQ(geklickt.count(), 2);
}
