#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QString>

#include <functional>
#include <optional>

// A grid header with filter drop-downs: while filtering is on, every section
// carries a drop-down button at its right edge; a column with an active
// filter shows it in the highlight colour. A click on the button asks for
// the column's filter, a click elsewhere stays a plain header click.
// Fitting the columns measures every caption, again after each load or
// calculation, while the captions stay the same: a caption's size is worked
// out once for its text and font. A section with a size or a picture of its
// own is measured afresh every time.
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
    QSize Beschriftungsgroesse(int Spalte) const;

    // What of a section goes into its size beside the header's own state.
    struct tBeschriftung
    {
        QString Text;
        bool HatText = false;
        std::optional<QFont> Schrift;
        bool operator==(const tBeschriftung&) const = default;
    };
    friend size_t qHash(const tBeschriftung& B, size_t Saat = 0) noexcept
    {
        return qHashMulti(Saat, B.Text, B.HatText, B.Schrift && B.Schrift->bold());
    }
    // The header's side: a change of any of these measures every caption anew.
    struct tKopfZustand
    {
        QFont Schrift;
        const QStyle* Stil = nullptr;
        int Zustand = 0;
        Qt::LayoutDirection Richtung = Qt::LeftToRight;
        bool Sortiert = false;
        qreal Dpi = 0;
        bool operator==(const tKopfZustand&) const = default;
    };

    bool m_an = false;
    std::function<bool(int)> m_istGefiltert;
    std::function<bool(int)> m_filterbar;
    mutable tKopfZustand m_zustand;
    mutable QHash<tBeschriftung, QSize> m_groessen;
};
