#include "app/ui/ZellgroessenDelegat.h"

#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// The sizes a view gets from the delegate, as its column fitting asks for them.
QList<QSize> Groessen(const QTableView& Ansicht, const QAbstractItemDelegate& Delegat)
{
    QStyleOptionViewItem option;
    option.initFrom(&Ansicht);
    option.font = Ansicht.font();
    option.widget = &Ansicht;
    QList<QSize> groessen;
    const QAbstractItemModel& modell = *Ansicht.model();
    for (int z = 0; z < modell.rowCount(); ++z)
        for (int s = 0; s < modell.columnCount(); ++s)
            groessen << Delegat.sizeHint(option, modell.index(z, s));
    return groessen;
}

} // namespace

// Every cell measures as the standard delegate measures it, asked once or
// again, after its text, its font or the view's font changed, and for cells
// the delegate does not keep (a picture, a size of their own).
TEST(ZellgroessenDelegat, MisstWieDerStandard)
{
    QStandardItemModel modell(3, 4);
    const QStringList texte{QStringLiteral("3"), QStringLiteral("Müller-Lüdenscheidt"), QString(),
                            QStringLiteral("NW"), QStringLiteral("3"), QStringLiteral("Zeile 1\nZeile 2"),
                            QStringLiteral("—"), QStringLiteral("3"), QStringLiteral("Prognose: FOR/Q"),
                            QStringLiteral("E"), QStringLiteral("3"), QStringLiteral("WWWWWWWW")};
    for (int i = 0; i < texte.size(); ++i)
        modell.setData(modell.index(i / 4, i % 4), texte[i]);
    QFont fett;
    fett.setBold(true);
    modell.setData(modell.index(1, 0), fett, Qt::FontRole); // "3", bold
    modell.setData(modell.index(0, 1), int(Qt::AlignCenter), Qt::TextAlignmentRole);
    modell.setData(modell.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    modell.setData(modell.index(2, 2), Qt::Unchecked, Qt::CheckStateRole);
    QPixmap bild(20, 20);
    bild.fill(Qt::red);
    modell.setData(modell.index(0, 3), QIcon(bild), Qt::DecorationRole);
    modell.setData(modell.index(1, 3), QSize(77, 11), Qt::SizeHintRole);
    modell.setData(modell.index(2, 3), 4711.5, Qt::DisplayRole); // a number, not a text

    QTableView ansicht;
    ansicht.setModel(&modell);
    tZellgroessenDelegat delegat;
    const QStyledItemDelegate standard;
    EXPECT_EQ(Groessen(ansicht, delegat), Groessen(ansicht, standard));
    EXPECT_EQ(Groessen(ansicht, delegat), Groessen(ansicht, standard)); // now from what it kept

    modell.setData(modell.index(0, 0), QStringLiteral("Ein viel längerer Text"));
    modell.setData(modell.index(0, 2), fett, Qt::FontRole);
    const QList<QSize> vorher = Groessen(ansicht, delegat);
    EXPECT_EQ(vorher, Groessen(ansicht, standard));

    QFont gross = ansicht.font();
    gross.setPointSize(gross.pointSize() + 6);
    ansicht.setFont(gross);
    const QList<QSize> groesser = Groessen(ansicht, delegat);
    EXPECT_EQ(groesser, Groessen(ansicht, standard));
    EXPECT_GT(groesser[1].width(), vorher[1].width()); // measured anew, not kept from the smaller font

    ansicht.setWordWrap(false);
    EXPECT_EQ(Groessen(ansicht, delegat), Groessen(ansicht, standard));
}

// Fitted with the delegate, a grid's columns come out as wide as with the standard one.
TEST(ZellgroessenDelegat, SpaltenWieMitDemStandard)
{
    QStandardItemModel modell(30, 6);
    for (int z = 0; z < 30; ++z)
        for (int s = 0; s < 6; ++s)
            modell.setData(modell.index(z, s), s == 1 ? QStringLiteral("Name %1").arg(QString(z, u'x'))
                                                      : QString::number((z * 7 + s) % 6 + 1));
    QTableView mitDelegat;
    mitDelegat.setModel(&modell);
    mitDelegat.setItemDelegate(new tZellgroessenDelegat(&mitDelegat));
    QTableView mitStandard;
    mitStandard.setModel(&modell);
    const auto breiten = [&modell](QTableView& Ansicht) {
        Ansicht.resizeColumnsToContents();
        QList<int> b;
        for (int s = 0; s < modell.columnCount(); ++s)
            b << Ansicht.columnWidth(s);
        return b;
    };
    EXPECT_EQ(breiten(mitDelegat), breiten(mitStandard));
    modell.setData(modell.index(3, 1), QStringLiteral("Ein Name, länger als alle anderen"));
    EXPECT_EQ(breiten(mitDelegat), breiten(mitStandard));
    mitDelegat.setWordWrap(false);
    mitStandard.setWordWrap(false);
    EXPECT_EQ(breiten(mitDelegat), breiten(mitStandard));
}
