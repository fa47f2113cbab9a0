/*
 * Searches the cells of a table view and moves its current cell or selection to the matches. Each
 * action of the bar collects the matches afresh through Treffer() and FindeZellen, so no list is
 * kept that could go stale when the model or the hidden rows change. Gehe and AlleMarkieren pass
 * their list on to Ergebnis, which works out the position from the view's current cell. The order
 * in which FindeZellen delivers the cells is what both stepping and numbering rest on.
 */
#include "app/ui/Suchleiste.h"

#include "app/ui/FensterBilder.h"
#include "app/ui/SuchleistenTexte.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

// Compares the model's DisplayRole value as a string, for top-level rows only. Gehe relies on the
// results ascending by row and then by column, so the nesting of the loops must stay as it is.
QModelIndexList FindeZellen(const QTableView& Ansicht, const QString& Text, Qt::CaseSensitivity Gross, bool AbAnfang)
{
    QModelIndexList treffer;
    const QAbstractItemModel* modell = Ansicht.model();
    // Every string contains the empty string, so without this check an empty search would match
    // all visible cells.
    if (!modell || Text.isEmpty())
        return treffer;
    for (int z = 0; z < modell->rowCount(); ++z) {
        if (Ansicht.isRowHidden(z))
            continue;
        for (int s = 0; s < modell->columnCount(); ++s) {
            if (Ansicht.isColumnHidden(s))
                continue;
            const QModelIndex zelle = modell->index(z, s);
            const QString inhalt = zelle.data(Qt::DisplayRole).toString();
            if (AbAnfang ? inhalt.startsWith(Text, Gross) : inhalt.contains(Text, Gross))
                treffer << zelle;
        }
    }
    return treffer;
}

// The bar keeps only a reference to Ansicht, so the view must outlive it.
tSuchleiste::tSuchleiste(QTableView& Ansicht, QWidget* Parent) : QWidget(Parent), m_ansicht(Ansicht)
{
    setObjectName(QStringLiteral("Suchleiste"));
    auto* schliessen = new QToolButton;
    schliessen->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    schliessen->setToolTip(SuchleistenTexte::HinweisSchliessen);
    schliessen->setAutoRaise(true);
    SetzeBildname(schliessen, QStringLiteral("window-close"));
    m_text = new QLineEdit;
    m_text->setClearButtonEnabled(true);
    m_text->setMinimumWidth(200);
    const auto knopf = [](const QString& Text, const QString& Hinweis, const QString& Bild) {
        auto* k = new QToolButton;
        k->setText(Text);
        k->setToolTip(Hinweis);
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon); // the caption stays beside its picture
        SetzeBildname(k, Bild);
        return k;
    };
    QToolButton* naechster =
        knopf(SuchleistenTexte::Naechster, SuchleistenTexte::HinweisNaechster, QStringLiteral("go-next"));
    QToolButton* vorheriger =
        knopf(SuchleistenTexte::Vorheriger, SuchleistenTexte::HinweisVorheriger, QStringLiteral("go-previous"));
    QToolButton* markieren =
        knopf(SuchleistenTexte::Markieren, SuchleistenTexte::HinweisMarkieren, QStringLiteral("edit-select-all"));
    m_grossKlein = new QCheckBox(SuchleistenTexte::GrossKlein);
    m_ergebnis = new QLabel;
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(2, 2, 2, 2);
    // The widgets were created without a parent; adding them to the bar's own layout makes the bar
    // their owner. The list type is spelled out because the pointers have different classes.
    for (QWidget* teil : std::initializer_list<QWidget*>{schliessen, m_text, naechster, vorheriger, markieren,
                                                        m_grossKlein, m_ergebnis})
        zeile->addWidget(teil);
    zeile->addStretch(1);
    // Closing only hides the bar, so the search text is still there when it is shown again.
    connect(schliessen, &QToolButton::clicked, this, [this] {
        hide();
        emit Geschlossen();
    });
    connect(naechster, &QToolButton::clicked, this, &tSuchleiste::Naechster);
    connect(vorheriger, &QToolButton::clicked, this, &tSuchleiste::Vorheriger);
    connect(markieren, &QToolButton::clicked, this, &tSuchleiste::AlleMarkieren);
    connect(m_text, &QLineEdit::returnPressed, this, &tSuchleiste::Naechster);
    // Typing refreshes the count but does not move the current cell; that takes Enter or one of
    // the buttons.
    connect(m_text, &QLineEdit::textChanged, this, [this] { m_ergebnis->setText(Ergebnis()); });
}

QModelIndexList tSuchleiste::Treffer() const
{
    return FindeZellen(m_ansicht, m_text->text(), m_grossKlein->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive,
                       m_abAnfang);
}

QString tSuchleiste::Ergebnis() const
{
    return Ergebnis(Treffer());
}

// indexOf gives -1 when the current cell is not a match, which becomes number 0. With seven
// matches and the current cell on the third, it finds 2 and reports 3 of 7. An empty search text
// yields an empty string, to tell it apart from a search without matches.
QString tSuchleiste::Ergebnis(const QModelIndexList& Gefunden) const
{
    if (Gefunden.isEmpty())
        return m_text->text().isEmpty() ? QString() : SuchleistenTexte::Ergebnis(0, 0);
    const int nummer = int(Gefunden.indexOf(m_ansicht.currentIndex())) + 1;
    return SuchleistenTexte::Ergebnis(nummer, int(Gefunden.size()));
}

void tSuchleiste::Naechster()
{
    Gehe(1);
}

void tSuchleiste::Vorheriger()
{
    Gehe(-1);
}

// Schritt counts only by its sign; the move is always one match. The current cell need not be a
// match itself. With matches at (0,1), (2,0) and (2,3) and the current cell at (2,0), forward goes
// to (2,3) and the next step wraps to (0,1). Without a current cell, forward takes the first match
// and backward the last.
void tSuchleiste::Gehe(int Schritt)
{
    const QModelIndexList treffer = Treffer();
    if (!treffer.isEmpty()) {
        const QModelIndex aktuell = m_ansicht.currentIndex();
        // -1 stands for "none found yet": it keeps the loops running and afterwards triggers the
        // wrap.
        qsizetype ziel = -1;
        // The next match after (or the previous before) the current cell, wrapping round.
        const auto vor = [](const QModelIndex& A, const QModelIndex& B) {
            return A.row() < B.row() || (A.row() == B.row() && A.column() < B.column());
        };
        if (Schritt > 0) {
            for (qsizetype i = 0; i < treffer.size() && ziel < 0; ++i)
                if (!aktuell.isValid() || vor(aktuell, treffer[i]))
                    ziel = i;
            if (ziel < 0)
                ziel = 0;
        } else {
            for (qsizetype i = treffer.size() - 1; i >= 0 && ziel < 0; --i)
                if (!aktuell.isValid() || vor(treffer[i], aktuell))
                    ziel = i;
            if (ziel < 0)
                ziel = treffer.size() - 1;
        }
        m_ansicht.setCurrentIndex(treffer[ziel]);
        m_ansicht.scrollTo(treffer[ziel]);
    }
    // Has to come after the move, because Ergebnis reads the current cell. It also runs without
    // matches, so that the label then shows the zero count.
    m_ergebnis->setText(Ergebnis(treffer));
}

// Each match becomes a range of one cell, since matches need not be adjacent. The old selection is
// replaced, and without matches it is simply cleared. The current cell does not move, so the
// number shown still refers to it.
void tSuchleiste::AlleMarkieren()
{
    const QModelIndexList treffer = Treffer();
    QItemSelection auswahl;
    for (const QModelIndex& zelle : treffer)
        auswahl.select(zelle, zelle);
    m_ansicht.selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
    m_ergebnis->setText(Ergebnis(treffer));
}
