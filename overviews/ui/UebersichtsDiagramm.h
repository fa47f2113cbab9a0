#pragma once

#include "overviews/DiagrammBalken.h"

#include <QChartView>
#include <QList>
#include <QPointF>

class QMenu;

// The chart of an overview: bars, one per category in a colour of its own
// with its value on top, or a line of grades. Clicks on a bar or its legend
// entry and double clicks are reported; the context menu is the window's.
class tUebersichtsDiagramm : public QChartView
{
    Q_OBJECT
public:
    explicit tUebersichtsDiagramm(QWidget* Eltern = nullptr);

    void ZeigeBalken(const QString& Titel, const QList<tDiagrammBalken>& Balken, bool MitLegende);
    // Points (period, grade) with a label each; the grade axis runs from 6 at
    // the bottom to 1 at the top.
    struct tPunkt
    {
        int X = 0;
        int Y = 0;
        QString Beschriftung;
        QColor Farbe;
    };
    void ZeigeNotenverlauf(const QString& Titel, const QList<tPunkt>& Punkte);

    // What the chart shows: each bar's label, value and colour; the points
    // of the grade line and their colours.
    QList<tDiagrammBalken> Balken() const;
    QList<QPointF> Punkte() const;
    QColor Punktfarbe(int Index) const;

    void SetzeKontextmenue(QMenu* Menue) { m_menue = Menue; }

signals:
    void BalkenGeklickt(int Index);
    void Doppelklick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* Ereignis) override;
    void contextMenuEvent(QContextMenuEvent* Ereignis) override;

private:
    void Leeren(const QString& Titel);

    QMenu* m_menue = nullptr;
};
