#pragma once

#include "overviews/Leistungsdatenuebersicht.h"

#include <QAbstractTableModel>
#include <QFont>

// The grade overview's grid for a view: the subject rows as rows, the four
// header rows of each column as the lines of its header, so that they stay
// in sight while the grid scrolls, as column 0 does beside it.
class tLDGitterModell : public QAbstractTableModel
{
    Q_OBJECT
public:
    tLDGitterModell(const tLDGitter& Gitter, QObject* Eltern = nullptr) : QAbstractTableModel(Eltern), m_gitter(Gitter)
    {
    }

    // After the grid was rebuilt.
    void Neu();
    void SetzeSchrift(const QFont& Schrift);
    void SetzeZeilenwechsel(const QColor& Farbe) { m_zeilenwechsel = Farbe; }
    // The grid row of a model row and back.
    int GitterZeile(int Zeile) const { return Zeile + m_gitter.FesteZeilen(); }

    int rowCount(const QModelIndex& Eltern = {}) const override;
    int columnCount(const QModelIndex& Eltern = {}) const override;
    QVariant data(const QModelIndex& Index, int Rolle) const override;
    QVariant headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const override;

private:
    const tLDGitter& m_gitter;
    QFont m_schrift;
    QColor m_zeilenwechsel;
};
