/*
 * Feeds a Qt table view straight from the grid it refers to: texts, colours and fonts are asked of
 * the grid on each call, and only the font and the row-change colour are kept here. The grid's
 * fixed rows are left out of the model rows and become lines of the header. As only a reference is
 * held, the grid has to outlive the model, and Neu() has to follow each rebuild so that views read
 * the counts again.
 */
#include "overviews/ui/LDGitterModell.h"

void tLDGitterModell::Neu()
{
    beginResetModel();
    endResetModel();
}

void tLDGitterModell::SetzeSchrift(const QFont& Schrift)
{
    m_schrift = Schrift;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

int tLDGitterModell::rowCount(const QModelIndex& Eltern) const
{
    // A table has no child rows, so a valid parent yields 0. With 12 grid rows, 4 of them fixed,
    // the root yields 8.
    return Eltern.isValid() ? 0 : m_gitter.Zeilenzahl() - m_gitter.FesteZeilen();
}

int tLDGitterModell::columnCount(const QModelIndex& Eltern) const
{
    return Eltern.isValid() ? 0 : m_gitter.Spaltenzahl();
}

QVariant tLDGitterModell::data(const QModelIndex& Index, int Rolle) const
{
    const int R = GitterZeile(Index.row());
    const int C = Index.column();
    switch (Rolle) {
    case Qt::DisplayRole:
        return m_gitter.Anzeigetext(R, C);
    case Qt::BackgroundRole:
        if (const QColor f = m_gitter.Hintergrund(R, C, m_zeilenwechsel); f.isValid())
            return f;
        return {};
    case Qt::ForegroundRole:
        if (const QColor f = m_gitter.Schriftfarbe(R, C); f.isValid())
            return f;
        return {};
    case Qt::FontRole:
        if (m_gitter.GroessereSchrift(R, C)) {
            QFont gross = m_schrift;
            // Taken from the current font, so these cells follow a change of size: 9 pt gives 13
            // pt.
            gross.setPointSize(m_schrift.pointSize() + 4);
            return gross;
        }
        return {};
    case Qt::TextAlignmentRole:
        return int(m_gitter.IstNotenzelle(R, C) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignTop);
    case Qt::ToolTipRole:
        return m_gitter.Zelle(R, C).isEmpty() ? QVariant() : QVariant(m_gitter.Anzeigetext(R, C));
    default:
        return {};
    }
}

QVariant tLDGitterModell::headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const
{
    if (Richtung != Qt::Horizontal)
        return {};
    if (Rolle == Qt::DisplayRole) {
        QStringList zeilen;
        for (int R = 0; R < m_gitter.FesteZeilen(); ++R) {
            // For a single-column grid with four fixed rows, column 0 yields row 0, blank, row 1,
            // blank, row 2, row 3.
            zeilen << m_gitter.Anzeigetext(R, Abschnitt);
            // Single-column, year and section, class and teacher take two
            // lines each; the labels keep level with them.
            if (Abschnitt == 0 && m_gitter.Einspaltig() && R < 2)
                zeilen << QString();
        }
        return zeilen.join(u'\n');
    }
    if (Rolle == Qt::TextAlignmentRole)
        return int(m_gitter.Zentriert(0, Abschnitt) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
