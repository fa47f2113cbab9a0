#pragma once

#include <QHeaderView>

#include <functional>

// A grid header with filter drop-downs: while filtering is on, every section
// carries a drop-down button at its right edge; a column with an active
// filter shows it in the highlight colour. A click on the button asks for
// the column's filter, a click elsewhere stays a plain header click.
class tFilterKopf : public QHeaderView
{
    Q_OBJECT

public:
    explicit tFilterKopf(QWidget* Parent = nullptr);

    // The buttons need room beside the captions: fit the columns afterwards.
    void SetzeFilterAn(bool An);
    bool FilterAn() const { return m_an; }
    // Asked while painting: whether a column is filtered.
    void SetzeIstGefiltert(std::function<bool(int)> IstGefiltert);
    // Columns without a drop-down (a column of check boxes, say).
    void SetzeFilterbar(std::function<bool(int)> Filterbar);
    // The button of a section, in header coordinates.
    QRect Knopf(int Spalte) const;

signals:
    void FilterGewuenscht(int Spalte, const QPoint& UntenLinks);

protected:
    void paintSection(QPainter* Maler, const QRect& Rechteck, int Spalte) const override;
    QSize sectionSizeFromContents(int Spalte) const override;
    void mousePressEvent(QMouseEvent* Ereignis) override;

private:
    int Knopfbreite() const;
    bool HatKnopf(int Spalte) const;

    bool m_an = false;
    std::function<bool(int)> m_istGefiltert;
    std::function<bool(int)> m_filterbar;
};
