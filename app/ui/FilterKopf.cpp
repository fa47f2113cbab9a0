/*
 * Splits header sections into a caption and a drop-down button, and emits FilterGewuenscht for a
 * press on the button. HatKnopf is the shared test for painting, sizing and mouse handling.
 * Caption sizes are remembered in m_groessen for as long as the header state in m_zustand stays
 * the same; the button's width is added outside that store.
 */
#include "app/ui/FilterKopf.h"

#include <QAbstractItemModel>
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

void tFilterKopf::SetzeFilterbar(std::function<bool(int)> Filterbar)
{
    m_filterbar = std::move(Filterbar);
    viewport()->update();
}

bool tFilterKopf::HatKnopf(int Spalte) const
{
    // Without an m_filterbar callback every column has a button while filtering is on.
    return m_an && (!m_filterbar || m_filterbar(Spalte));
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
    const int b = Knopfbreite();
    // A section under two button widths is painted as a plain one: with a font height of 16, 30
    // pixels get no button, 32 do.
    if (!HatKnopf(Spalte) || Rechteck.width() < 2 * b) {
        Maler->save();
        QHeaderView::paintSection(Maler, Rechteck, Spalte);
        Maler->restore();
        return;
    }
    // The caption keeps its own part of the section, the button the rest.
    const QRect knopf(Rechteck.right() - b + 1, Rechteck.top(), b, Rechteck.height());
    Maler->save();
    // QRect::right() is the last pixel inside, hence the + 1 above: a section from 0 to 99 with b
    // = 16 gives the caption 0 to 83 and the button 84 to 99.
    QHeaderView::paintSection(Maler, Rechteck.adjusted(0, 0, -b, 0), Spalte);
    Maler->restore();
    QStyleOptionHeader flaeche;
    initStyleOption(&flaeche);
    flaeche.rect = knopf;
    flaeche.section = Spalte;
    flaeche.position = QStyleOptionHeader::End;
    Maler->save();
    style()->drawControl(QStyle::CE_HeaderSection, &flaeche, Maler, this);
    Maler->restore();
    const bool gefiltert = m_istGefiltert && m_istGefiltert(Spalte);
    if (gefiltert)
        Maler->fillRect(knopf.adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight));
    QStyleOption pfeil;
    pfeil.initFrom(this);
    // Centres the arrow: b = 16 and a height of 24 leave a box of 8 by 8 pixels.
    pfeil.rect = knopf.adjusted(b / 4, knopf.height() / 2 - b / 4, -b / 4, -(knopf.height() / 2 - b / 4));
    if (gefiltert)
        pfeil.palette.setColor(QPalette::ButtonText, palette().color(QPalette::HighlightedText));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &pfeil, Maler, this);
}

QSize tFilterKopf::sectionSizeFromContents(int Spalte) const
{
    QSize groesse = Beschriftungsgroesse(Spalte);
    // Added after the lookup, so switching the filter on or off leaves the remembered caption
    // sizes valid.
    if (HatKnopf(Spalte))
        groesse.rwidth() += Knopfbreite();
    return groesse;
}

QSize tFilterKopf::Beschriftungsgroesse(int Spalte) const
{
    const QAbstractItemModel* modell = model();
    if (!modell)
        return QHeaderView::sectionSizeFromContents(Spalte);
    const QVariant eigeneGroesse = modell->headerData(Spalte, orientation(), Qt::SizeHintRole);
    const QVariant bild = modell->headerData(Spalte, orientation(), Qt::DecorationRole);
    const QVariant schrift = modell->headerData(Spalte, orientation(), Qt::FontRole);
    const QVariant text = modell->headerData(Spalte, orientation(), Qt::DisplayRole);
    // The key holds only a string and a font. A section with its own size, a picture or data of
    // other types goes to the base class, or it could get the size of a different caption.
    if (eigeneGroesse.isValid() || bild.isValid() || (schrift.isValid() && schrift.typeId() != QMetaType::QFont) ||
        (text.isValid() && text.typeId() != QMetaType::QString))
        return QHeaderView::sectionSizeFromContents(Spalte);

    // Polishing can still change the font, so it comes before the state is read.
    ensurePolished();
    QStyleOptionHeader option;
    initStyleOption(&option);
    tKopfZustand zustand{font(),          style(),
                         int(option.state), option.direction,
                         isSortIndicatorShown(), option.fontMetrics.fontDpi()};
    // Far more than a grid has columns; other headers must not grow it without end.
    constexpr qsizetype hoechstzahl = 5000;
    // The sizes belong to one header state, so any difference drops them all, as does reaching the
    // limit.
    if (!(zustand == m_zustand) || m_groessen.size() >= hoechstzahl) {
        m_groessen.clear();
        m_zustand = std::move(zustand);
    }
    tBeschriftung beschriftung;
    // Keeps a missing text apart from an empty one in the key.
    beschriftung.HatText = text.isValid();
    if (beschriftung.HatText)
        beschriftung.Text = text.toString();
    if (schrift.isValid())
        beschriftung.Schrift = schrift.value<QFont>();
    const auto gemerkt = m_groessen.constFind(beschriftung);
    if (gemerkt != m_groessen.constEnd())
        return *gemerkt;
    const QSize groesse = QHeaderView::sectionSizeFromContents(Spalte);
    m_groessen.insert(std::move(beschriftung), groesse);
    return groesse;
}

void tFilterKopf::mousePressEvent(QMouseEvent* Ereignis)
{
    if (m_an && Ereignis->button() == Qt::LeftButton) {
        const int spalte = logicalIndexAt(Ereignis->position().toPoint());
        // logicalIndexAt gives -1 beyond the last section.
        if (spalte >= 0 && HatKnopf(spalte) && Knopf(spalte).contains(Ereignis->position().toPoint())) {
            const QRect knopf = Knopf(spalte);
            // The point is the section's left edge at the button's bottom, in screen coordinates,
            // ready for placing a popup.
            emit FilterGewuenscht(spalte, mapToGlobal(QPoint(sectionViewportPosition(spalte), knopf.bottom())));
            Ereignis->accept();
            // The base class does not see this press, so it starts no sort click or column resize.
            return;
        }
    }
    QHeaderView::mousePressEvent(Ereignis);
}
