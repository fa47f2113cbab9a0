/*
 * Presents the class table to Qt's views. The table's row 0 is the header, so model row r is table
 * row r + 1 throughout, and column 0 carries only the check mark. Changes travel back through the
 * table's signals, which the constructor turns into model signals; setData and sort just call the
 * table. Text, style and marks are read from the table on demand, and only the two fonts are kept
 * here.
 */
#include "classview/ui/KlassenTabellenModell.h"

#include "export/Farbe.h"

#include <QBrush>

#include <optional>

tKlassenTabellenModell::tKlassenTabellenModell(tKlassenTabelle& Tabelle, QObject* Parent)
    : QAbstractTableModel(Parent), FTabelle(Tabelle)
{
    SetzeSchrift(QFont());
    // The two signals have to come as a pair around each change of structure: beginResetModel
    // warns the views before their indexes become invalid, and endResetModel lets them read anew.
    connect(&FTabelle, &tKlassenTabelle::StrukturWirdGeaendert, this, [this] { beginResetModel(); });
    connect(&FTabelle, &tKlassenTabelle::StrukturGeaendert, this, [this] { endResetModel(); });
    connect(&FTabelle, &tKlassenTabelle::ZelleGeaendert, this, [this](int Zeile, int Spalte) {
        // Row 0 has no model index, since 0 - 1 would give row -1; its change is announced as a
        // header change.
        if (Zeile == 0) {
            emit headerDataChanged(Qt::Horizontal, Spalte, Spalte);
            return;
        }
        const QModelIndex I = index(Zeile - 1, Spalte);
        emit dataChanged(I, I);
    });
    // Only the check box is repainted; text and style are not asked for again.
    connect(&FTabelle, &tKlassenTabelle::MarkeGeaendert, this, [this](int Zeile) {
        const QModelIndex I = index(Zeile - 1, 0);
        emit dataChanged(I, I, {Qt::CheckStateRole});
    });
    connect(&FTabelle, &tKlassenTabelle::SichtbarkeitGeaendert, this, &tKlassenTabellenModell::SichtbarkeitGeaendert);
}

// Keeps a normal and a bold version, so that StilRolle need not build a font for each cell.
void tKlassenTabellenModell::SetzeSchrift(const QFont& Schrift)
{
    FSchrift = Schrift;
    FSchriftFett = Schrift;
    FSchriftFett.setBold(true);
    // A font sized in pixels reports a point size of -1; the table is then given 0.
    FTabelle.SetzeSchrift(Schrift.family(), Schrift.pointSize() > 0 ? Schrift.pointSize() : 0);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
    emit headerDataChanged(Qt::Horizontal, 0, std::max(columnCount() - 1, 0));
}

// A valid parent has no children, as the table is flat. The header is not counted: 31 table rows
// give 30, and an empty table gives 0 rather than -1.
int tKlassenTabellenModell::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : std::max(FTabelle.Zeilenzahl() - 1, 0);
}

int tKlassenTabellenModell::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : FTabelle.Spaltenzahl();
}

// Serves cells and, with row 0, the header. The style is worked out only when a style role is
// first asked for and stays in the caller's Stil for the roles that follow.
QVariant tKlassenTabellenModell::Rolle(int Zeile, int Spalte, int Role, std::optional<tZellenStil>& Stil) const
{
    switch (Role) {
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(FTabelle.Ausrichtung(Zeile, Spalte));
    case Qt::ToolTipRole: {
        QString Text = FTabelle.Hinweis(Zeile, Spalte);
        if (Text.isEmpty())
            return {};
        // The table separates lines with a carriage return, a tool tip needs a line feed.
        return Text.replace(u'\r', u'\n');
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
        if (!Stil)
            Stil = FTabelle.ZellenStil(Zeile, Spalte);
        return StilRolle(*Stil, Role);
    default:
        return {};
    }
}

// An empty QVariant for a missing colour leaves the choice to the view's palette.
QVariant tKlassenTabellenModell::StilRolle(const tZellenStil& Stil, int Role) const
{
    switch (Role) {
    case Qt::BackgroundRole:
        return Stil.Hintergrund ? QVariant(QBrush(FarbeAusFarbwert(*Stil.Hintergrund))) : QVariant();
    case Qt::ForegroundRole:
        return Stil.Schrift ? QVariant(QBrush(FarbeAusFarbwert(*Stil.Schrift))) : QVariant();
    case Qt::FontRole:
        return Stil.Fett ? FSchriftFett : FSchrift;
    default:
        return {};
    }
}

QVariant tKlassenTabellenModell::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || !checkIndex(Index, CheckIndexOption::ParentIsInvalid))
        return {};
    std::optional<tZellenStil> stil;
    return Zellwert(Index.row() + 1, Index.column(), Role, stil);
}

// Column 0 shows no text, and a row whose mark is tMarke::Keine gets no check box at all.
QVariant tKlassenTabellenModell::Zellwert(int Zeile, int Spalte, int Role, std::optional<tZellenStil>& Stil) const
{
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Spalte == 0 ? QVariant() : QVariant(FTabelle.Zelle(Zeile, Spalte));
    case Qt::CheckStateRole:
        if (Spalte != 0 || FTabelle.Marke(Zeile) == tMarke::Keine)
            return {};
        return FTabelle.IstMarkiert(Zeile) ? Qt::Checked : Qt::Unchecked;
    default:
        return Rolle(Zeile, Spalte, Role, Stil);
    }
}

// A painted or measured cell asks for up to seven roles at once, three of
// them from the cell's style: the cell is checked and its style worked out
// once for them all.
void tKlassenTabellenModell::multiData(const QModelIndex& Index, QModelRoleDataSpan Rollen) const
{
    if (!Index.isValid() || !checkIndex(Index, CheckIndexOption::ParentIsInvalid)) {
        // The caller's span may still hold values of another cell, so each role is emptied.
        for (QModelRoleData& rolle : Rollen)
            rolle.clearData();
        return;
    }
    std::optional<tZellenStil> stil;
    for (QModelRoleData& rolle : Rollen)
        rolle.setData(Zellwert(Index.row() + 1, Index.column(), rolle.role(), stil));
}

// The vertical header shows the table's row number, so model row 0 is labelled 1. The horizontal
// one takes its caption from the table and its other roles from row 0.
QVariant tKlassenTabellenModell::headerData(int Abschnitt, Qt::Orientation Richtung, int Role) const
{
    if (Richtung == Qt::Vertical) {
        if (Role == Qt::DisplayRole && Abschnitt >= 0 && Abschnitt < rowCount())
            return Abschnitt + 1;
        return {};
    }
    if (Abschnitt < 0 || Abschnitt >= columnCount())
        return {};
    if (Role == Qt::DisplayRole)
        return FTabelle.AnzeigeKopfDerSpalte(Abschnitt);
    std::optional<tZellenStil> stil;
    return Rolle(0, Abschnitt, Role, stil);
}

Qt::ItemFlags tKlassenTabellenModell::flags(const QModelIndex& Index) const
{
    if (!Index.isValid() || !checkIndex(Index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    const int Zeile = Index.row() + 1;
    Qt::ItemFlags F = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Index.column() == 0) {
        if (FTabelle.Marke(Zeile) != tMarke::Keine)
            F |= Qt::ItemIsUserCheckable;
    } else if (FTabelle.CanEditCell(Zeile, Index.column())) {
        F |= Qt::ItemIsEditable;
    }
    return F;
}

// Emits no dataChanged itself; the views rely on the table's signals for that. True means the
// table took the value.
bool tKlassenTabellenModell::setData(const QModelIndex& Index, const QVariant& Wert, int Role)
{
    if (!Index.isValid() || !checkIndex(Index, CheckIndexOption::ParentIsInvalid))
        return false;
    const int Zeile = Index.row() + 1;
    if (Role == Qt::CheckStateRole && Index.column() == 0) {
        if (FTabelle.Marke(Zeile) == tMarke::Keine)
            return false;
        // A partially checked state counts as off.
        const bool An = Wert.toInt() == Qt::Checked;
        FTabelle.SetzeMarke(Zeile, An ? tMarke::An : tMarke::Aus);
        return true;
    }
    if (Role != Qt::EditRole || Index.column() == 0)
        return false;
    tEingabeFehler Fehler;
    if (FTabelle.ZelleEingeben(Zeile, Index.column(), Wert.toString(), &Fehler))
        return true;
    // A refusal without a title stays silent; the view just keeps the old value.
    if (!Fehler.Titel.isEmpty())
        emit EingabeAbgelehnt(Index, Fehler.Titel, Fehler.Text);
    return false;
}

void tKlassenTabellenModell::sort(int Spalte, Qt::SortOrder Reihenfolge)
{
    // A column the table cannot sort by leaves the order as it is.
    if (FTabelle.CanSort(Spalte))
        FTabelle.Sortiere(Spalte, Reihenfolge == Qt::AscendingOrder);
}
