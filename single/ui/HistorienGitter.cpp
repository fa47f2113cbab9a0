/*
 * Shows a student's earlier forecasts as a read-only table and keeps its size in step with content
 * and font. Zeigen replaces the rows and SetzeSchrift changes the fonts; both end in Einpassen,
 * which fits columns and rows and then derives the minimum height from PassendeHoehe.
 */
#include "single/ui/HistorienGitter.h"

#include "app/ui/FixierteSpalten.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

// The order is shared by the header labels, the column count in the constructor and the field list
// in Zeigen; a new column has to be added in all of them.
enum tHistorienSpalte : int { hsNr = 0, hsLA, hsKL, hsKla, hsPruefOrd, hsGewertet, hsWiederholung, hsPrognose };

// Used for header and cells alike, so a title stands over its values.
Qt::Alignment Ausrichtung(int Spalte)
{
    switch (Spalte) {
    case hsNr:
        return Qt::AlignRight | Qt::AlignVCenter;
    case hsGewertet:
    case hsWiederholung:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

tHistorienGitter::tHistorienGitter(QWidget* Parent)
    : QTableWidget(0, 8, Parent), m_nummernSpalte(new tFixierteSpalten(*this))
{
    setObjectName(QStringLiteral("Historie"));
    setToolTip(QStringLiteral("Bisher für den Schüler / die Schülerin erstellte Abschluss-Prognosen"));
    setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("LA"), QStringLiteral("KL."), QStringLiteral("Kla."),
                               QStringLiteral("Prüf.Ord."), QStringLiteral("gew."), QStringLiteral("W."),
                               QStringLiteral("Prognose")});
    // The header items exist only once the labels are set, so this loop has to follow them.
    for (int C = 0; C < columnCount(); ++C)
        horizontalHeaderItem(C)->setTextAlignment(Ausrichtung(C));
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    // Starts hidden; whoever fills the table also has to show it.
    hide();
}

void tHistorienGitter::Zeigen(const QList<tSchuelerAbschnitt>& Abschnitte)
{
    // Deletes the old cells but keeps the header. An empty list then leaves zero rows.
    clearContents();
    setRowCount(int(Abschnitte.size()));
    for (int i = 0; i < Abschnitte.size(); ++i) {
        const tSchuelerAbschnitt& A = Abschnitte[i];
        // Same order as tHistorienSpalte. A year "2023" with period "1" reads "2023/1", and the
        // first row has number 1, not 0.
        const QStringList Felder = {QString::number(i + 1),
                                    A.Jahr + u'/' + A.Abschnitt,
                                    A.KLehrer,
                                    A.Klasse,
                                    A.PruefOrdnung,
                                    A.SemesterGewertet ? QStringLiteral("+") : QStringLiteral("-"),
                                    A.Wiederholung ? QStringLiteral("X") : QString(),
                                    A.Abschluss};
        for (int C = 0; C < Felder.size(); ++C) {
            auto* Item = new QTableWidgetItem(Felder[C]);
            Item->setTextAlignment(Ausrichtung(C));
            if (C == hsNr) {
                // The fixed column: drawn like the header, never selected.
                Item->setFlags(Qt::ItemIsEnabled);
                // Colours are taken from the palette at the time of filling.
                Item->setBackground(palette().button());
                Item->setForeground(palette().buttonText());
            }
            setItem(i, C, Item);
        }
    }
    Einpassen();
}

void tHistorienGitter::SetzeSchrift(const QFont& Schrift)
{
    setFont(Schrift);
    horizontalHeader()->setFont(Schrift);
    // The vertical header is hidden but still rules the row height: a font 14 pixels high gives
    // rows of 20.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(Schrift).height() + 6);
    Einpassen();
}

void tHistorienGitter::Einpassen()
{
    resizeColumnsToContents();
    resizeRowsToContents();
    // Without rows there is nothing to fix, so the count goes back to 0.
    m_nummernSpalte->SetzeAnzahl(rowCount() > 0 ? 1 : 0);
    // Room for the header and one row, or less if the table is empty. With a header of 20, a frame
    // of 1 and rows of 20, three rows give min(82, 42) = 42 and no rows min(22, 42) = 22.
    setMinimumHeight(qMin(PassendeHoehe(), horizontalHeader()->sizeHint().height() + 2 * frameWidth() +
                                               verticalHeader()->defaultSectionSize()));
}

int tHistorienGitter::PassendeHoehe() const
{
    int Breite = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    for (int C = 0; C < columnCount(); ++C)
        Breite += columnWidth(C);
    // Before the table is shown its viewport width says nothing about the final layout, so no
    // scroll bar is counted then.
    const bool MitLeiste = Breite > viewport()->width() && isVisible();
    return horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth() +
           (MitLeiste ? horizontalScrollBar()->sizeHint().height() : 0);
}
