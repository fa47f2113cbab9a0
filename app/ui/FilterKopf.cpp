#include "app/ui/FilterKopf.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

tFilterKopf::tFilterKopf(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent)
{
    setSectionsClickable(true);
}

void tFilterKopf::SetzeFilterAn(bool An)
{
    if (m_an == An)
        return;
    m_an = An;
    viewport()->update();
}

void tFilterKopf::SetzeIstGefiltert(std::function<bool(int)> IstGefiltert)
{
    m_istGefiltert = std::move(IstGefiltert);
    viewport()->update();
}

int tFilterKopf::Knopfbreite() const
{
    return fontMetrics().height();
}

QRect tFilterKopf::Knopf(int Spalte) const
{
    const int links = sectionViewportPosition(Spalte);
    const int breite = sectionSize(Spalte);
    const int knopf = qMin(Knopfbreite(), breite);
    return QRect(links + breite - knopf, 0, knopf, height());
}

void tFilterKopf::paintSection(QPainter* Maler, const QRect& Rechteck, int Spalte) const
{
    Maler->save();
    QHeaderView::paintSection(Maler, Rechteck, Spalte);
    Maler->restore();
    if (!m_an || Rechteck.width() < Knopfbreite())
        return;
    const bool gefiltert = m_istGefiltert && m_istGefiltert(Spalte);
    const int b = Knopfbreite();
    const QRect knopf(Rechteck.right() - b + 1, Rechteck.top(), b, Rechteck.height());
    if (gefiltert)
        Maler->fillRect(knopf.adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight));
    QStyleOption pfeil;
    pfeil.initFrom(this);
    pfeil.rect = knopf.adjusted(b / 4, knopf.height() / 2 - b / 4, -b / 4, -(knopf.height() / 2 - b / 4));
    if (gefiltert)
        pfeil.palette.setColor(QPalette::ButtonText, palette().color(QPalette::HighlightedText));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &pfeil, Maler, this);
}

QSize tFilterKopf::sectionSizeFromContents(int Spalte) const
{
    QSize groesse = QHeaderView::sectionSizeFromContents(Spalte);
    if (m_an)
        groesse.rwidth() += Knopfbreite();
    return groesse;
}

void tFilterKopf::mousePressEvent(QMouseEvent* Ereignis)
{
    if (m_an && Ereignis->button() == Qt::LeftButton) {
        const int spalte = logicalIndexAt(Ereignis->position().toPoint());
        if (spalte >= 0 && Knopf(spalte).contains(Ereignis->position().toPoint())) {
            const QRect knopf = Knopf(spalte);
            emit FilterGewuenscht(spalte, mapToGlobal(QPoint(sectionViewportPosition(spalte), knopf.bottom())));
            Ereignis->accept();
            return;
        }
    }
    QHeaderView::mousePressEvent(Ereignis);
}
