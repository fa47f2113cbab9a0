#pragma once

#include "single/HostDienste.h"

#include <QTableWidget>

class tFixierteSpalten;

// The student's earlier forecasts below the grade grid: one row per learning
// period, the running number as the fixed column, as high as its rows.
class tHistorienGitter : public QTableWidget
{
    Q_OBJECT

public:
    explicit tHistorienGitter(QWidget* Parent = nullptr);

    void Zeigen(const QList<tSchuelerAbschnitt>& Abschnitte);
    // Header, rows and frame, and a scroll bar when the columns need one.
    int PassendeHoehe() const;
    // Font of the zoom; columns and rows follow it.
    void SetzeSchrift(const QFont& Schrift);

private:
    void Einpassen();

    tFixierteSpalten* m_nummernSpalte; // "#" stays while the grid scrolls sideways
};
