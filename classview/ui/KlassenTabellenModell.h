#pragma once

#include "classview/KlassenTabelle.h"

#include <QAbstractTableModel>
#include <QFont>

#include <optional>

// Shows a class table in a QTableView: model row r is table row r + 1 (row 0
// of the table is the horizontal header), model column c is table column c
// (column 0 holds the check boxes). Edits run through the table's rules; a
// refused entry is reported by EingabeAbgelehnt. Hidden columns are the
// view's business: SpalteVersteckt tells it which, SichtbarkeitGeaendert when.
class tKlassenTabellenModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit tKlassenTabellenModell(tKlassenTabelle& Tabelle, QObject* Parent = nullptr);

    tKlassenTabelle& Tabelle() const { return FTabelle; }
    // The grid's font; bold cells take it bold.
    void SetzeSchrift(const QFont& Schrift);
    bool SpalteVersteckt(int Spalte) const { return FTabelle.SpalteVersteckt(Spalte); }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    void multiData(const QModelIndex& Index, QModelRoleDataSpan Rollen) const override;
    QVariant headerData(int Abschnitt, Qt::Orientation Richtung, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    bool setData(const QModelIndex& Index, const QVariant& Wert, int Role = Qt::EditRole) override;
    void sort(int Spalte, Qt::SortOrder Reihenfolge = Qt::AscendingOrder) override;

signals:
    void EingabeAbgelehnt(const QModelIndex& Index, const QString& Titel, const QString& Text);
    void SichtbarkeitGeaendert();

private:
    // The style is worked out at the first role that needs it.
    QVariant Zellwert(int Zeile, int Spalte, int Role, std::optional<tZellenStil>& Stil) const;
    QVariant Rolle(int Zeile, int Spalte, int Role, std::optional<tZellenStil>& Stil) const;
    QVariant StilRolle(const tZellenStil& Stil, int Role) const;

    tKlassenTabelle& FTabelle;
    QFont FSchrift;
    QFont FSchriftFett;
};
