#include "app/ui/FilterAuswahl.h"
#include "app/ui/FilterKopf.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleHints>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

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

namespace {

// The header's own measure of its sections beside Qt's.
struct tOffenerKopf : tFilterKopf
{
    QList<QSize> Eigene() const { return groessen([this](int s) { return sectionSizeFromContents(s); }); }
    QList<QSize> Standard() const
    {
        return groessen([this](int s) { return QHeaderView::sectionSizeFromContents(s); });
    }

private:
    QList<QSize> groessen(const std::function<QSize(int)>& Groesse) const
    {
        QList<QSize> liste;
        for (int s = 0; s < count(); ++s)
            liste << Groesse(s);
        return liste;
    }
};

} // namespace

// Without the filter's buttons every caption measures as Qt measures it,
// asked once or again, after a caption, a section's font, the header's font
// or its sort indicator changed, and for sections with a size or a picture
// of their own.
TEST(FilterKopf, BeschriftungMisstWieDerStandard)
{
    QStandardItemModel modell(1, 7);
    modell.setHorizontalHeaderLabels({"ID", "Name", "WPU-Fach", "", "PE/05", "Prüfungsordnung", "D"});
    QFont fett;
    fett.setBold(true);
    fett.setPointSize(fett.pointSize() + 3);
    modell.setHeaderData(1, Qt::Horizontal, fett, Qt::FontRole);
    QPixmap bild(20, 20);
    bild.fill(Qt::red);
    modell.setHeaderData(2, Qt::Horizontal, QIcon(bild), Qt::DecorationRole);
    modell.setHeaderData(4, Qt::Horizontal, QSize(77, 11), Qt::SizeHintRole);
    modell.setHeaderData(6, Qt::Horizontal, 4711, Qt::DisplayRole); // a number, not a text
    QTableView ansicht;
    auto* kopf = new tOffenerKopf;
    ansicht.setHorizontalHeader(kopf);
    ansicht.setModel(&modell);
    EXPECT_EQ(kopf->Eigene(), kopf->Standard());
    EXPECT_EQ(kopf->Eigene(), kopf->Standard()); // now from what it kept

    modell.setHeaderData(0, Qt::Horizontal, QStringLiteral("Eine viel längere Überschrift"));
    modell.setHeaderData(5, Qt::Horizontal, fett, Qt::FontRole);
    const QList<QSize> vorher = kopf->Eigene();
    EXPECT_EQ(vorher, kopf->Standard());

    QFont gross = kopf->font();
    gross.setPointSize(gross.pointSize() + 6);
    kopf->setFont(gross);
    const QList<QSize> groesser = kopf->Eigene();
    EXPECT_EQ(groesser, kopf->Standard());
    EXPECT_GT(groesser[0].width(), vorher[0].width()); // measured anew, not kept from the smaller font

    kopf->setSortIndicatorShown(true);
    EXPECT_EQ(kopf->Eigene(), kopf->Standard());
}
