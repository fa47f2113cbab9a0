/*
 * Runs the search over a small table view, first through the function that lists the matching
 * cells, then through the bar that steps from one match to the next. Both tests build the same
 * grid, whose hidden third row holds another "Apfel", so a search that took hidden rows along
 * would change the expected hits.
 */
#include "app/ui/Suchleiste.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A B
// b a
// A x   (row 2 hidden)
struct tGitter
{
    tGitter()
    {
        const char* zellen[3][2] = {{"Apfel", "Birne"}, {"birne", "Apfelmus"}, {"Apfel", "x"}};
        for (int z = 0; z < 3; ++z)
            for (int s = 0; s < 2; ++s)
                modell.setItem(z, s, new QStandardItem(QString::fromUtf8(zellen[z][s])));
        ansicht.setModel(&modell);
        // Comes after setModel, because the view has no row 2 to hide before that.
        ansicht.setRowHidden(2, true);
    }
    // Declared before the view and so destroyed after it; the view does not own its model.
    QStandardItemModel modell;
    QTableView ansicht;
};

} // namespace

TEST(Suchleiste, TrefferZeilenweiseOhneVersteckte)
{
    tGitter g;
    const auto orte = [&g](const QString& Text, Qt::CaseSensitivity Gross, bool AbAnfang = false) {
        QStringList o;
        for (const QModelIndex& i : FindeZellen(g.ansicht, Text, Gross, AbAnfang))
            o << QStringLiteral("%1/%2").arg(i.row()).arg(i.column());
        return o;
    };
    EXPECT_EQ(orte("apfel", Qt::CaseInsensitive), QStringList({"0/0", "1/1"}));
    EXPECT_EQ(orte("Birne", Qt::CaseSensitive), QStringList({"0/1"}));
    EXPECT_EQ(orte("", Qt::CaseInsensitive), QStringList());
    EXPECT_EQ(orte("apfel", Qt::CaseInsensitive, true), QStringList({"0/0", "1/1"}));
    // Search at the start of the cell: "Apfelmus" contains "mus" but does not begin with it.
    EXPECT_EQ(orte("mus", Qt::CaseInsensitive, true), QStringList());
}

TEST(Suchleiste, WeiterZurueckUndAnzahl)
{
    tGitter g;
    tSuchleiste leiste(g.ansicht);
    leiste.Suchfeld()->setText("birne");
    // Setting the text counts the hits but stands on none yet, hence position 0.
    EXPECT_EQ(leiste.Ergebnis(), "(0 von 2)");
    leiste.Naechster();
    EXPECT_EQ(g.ansicht.currentIndex(), g.modell.index(0, 1));
    EXPECT_EQ(leiste.Ergebnis(), "(1 von 2)");
    leiste.Naechster();
    EXPECT_EQ(g.ansicht.currentIndex(), g.modell.index(1, 0));
    leiste.Naechster(); // round to the first
    EXPECT_EQ(g.ansicht.currentIndex(), g.modell.index(0, 1));
    leiste.Vorheriger(); // round to the last
    EXPECT_EQ(g.ansicht.currentIndex(), g.modell.index(1, 0));
    leiste.AlleMarkieren();
    EXPECT_EQ(g.ansicht.selectionModel()->selectedIndexes().size(), 2);
}
