/*
 * Draws one of two kinds of chart into the same QChart: coloured bars, or a grade line with marks.
 * ZeigeBalken() and ZeigeNotenverlauf() both empty the chart through Leeren() and then build new
 * series and axes, which the chart owns from then on. The data is kept nowhere else: Balken(),
 * Punkte() and Punktfarbe() read it back from the series, and yield an empty result while the
 * other kind is shown. Clicks on a bar and on its legend entry end in the same signal, carrying
 * the bar's position in the list.
 */
#include "overviews/ui/UebersichtsDiagramm.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QContextMenuEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

tUebersichtsDiagramm::tUebersichtsDiagramm(QWidget* Eltern) : QChartView(Eltern)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setAnimationOptions(QChart::NoAnimation);
    QFont titel = chart()->titleFont();
    titel.setPointSize(titel.pointSize() + 2);
    titel.setBold(true);
    chart()->setTitleFont(titel);
}

void tUebersichtsDiagramm::Leeren(const QString& Titel)
{
    QChart* c = chart();
    // Removing the series also deletes them, whereas removeAxis() hands the axis back to the
    // caller, which is why the loop deletes each one itself.
    c->removeAllSeries();
    for (QAbstractAxis* achse : c->axes())
        c->removeAxis(achse), delete achse;
    c->setTitle(Titel);
}

void tUebersichtsDiagramm::ZeigeBalken(const QString& Titel, const QList<tDiagrammBalken>& Balken, bool MitLegende)
{
    Leeren(Titel);
    QChart* c = chart();
    // One set per bar, stacked: each bar has its own colour and legend entry
    // and keeps the full width of its category.
    auto* reihe = new QStackedBarSeries;
    reihe->setName(QStringLiteral("Verteilung"));
    reihe->setBarWidth(0.6);
    QStringList kategorien;
    int groesster = 0;
    for (int i = 0; i < Balken.size(); ++i) {
        kategorien << Balken.at(i).Bezeichnung;
        groesster = qMax(groesster, Balken.at(i).Wert);
        // Each set holds a value for every category, zero except at its own: the values 3, 5, 2
        // give the sets 3 0 0, 0 5 0 and 0 0 2. Balken() relies on this diagonal.
        auto* satz = new QBarSet(Balken.at(i).Bezeichnung);
        for (int k = 0; k < Balken.size(); ++k)
            *satz << (k == i ? Balken.at(i).Wert : 0);
        satz->setColor(Balken.at(i).Farbe);
        satz->setBorderColor(Balken.at(i).Farbe.darker(140));
        satz->setLabelColor(Qt::black);
        reihe->append(satz);
    }
    reihe->setLabelsVisible(true);
    reihe->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // Only the bar of its own category carries a value; the empty segments
    // of the other categories stay unlabelled.
    reihe->setLabelsFormat(QStringLiteral("@value"));
    // A series can only be attached to an axis once both belong to the chart, so addSeries() and
    // addAxis() come before attachAxis().
    c->addSeries(reihe);

    auto* x = new QBarCategoryAxis;
    x->append(kategorien);
    c->addAxis(x, Qt::AlignBottom);
    reihe->attachAxis(x);
    auto* y = new QValueAxis;
    // Whole numbers with room above the highest bar for its value.
    const int oben = qMax(4, groesster + qMax(1, groesster / 8));
    // A highest value of 20 gives a top of 22 and steps of 5; with no bars, or only zeros, the
    // axis still runs from 0 to 4 in steps of 1.
    y->setRange(0, oben);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    // At most five steps: a low chart elides crowded labels.
    y->setTickInterval(qMax(1, (oben + 4) / 5));
    y->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(y);

    // Index is the category, which equals the bar's position because there is one category per
    // bar.
    connect(reihe, &QAbstractBarSeries::clicked, this, [this](int Index, QBarSet*) { emit BalkenGeklickt(Index); });
    c->legend()->setVisible(MitLegende);
    c->legend()->setAlignment(Qt::AlignRight);
    // The legend creates its markers when the series is added, one per set in the order of the
    // sets, so marker i stands for bar i.
    const QList<QLegendMarker*> marken = c->legend()->markers(reihe);
    for (int i = 0; i < marken.size(); ++i)
        connect(marken.at(i), &QLegendMarker::clicked, this, [this, i] { emit BalkenGeklickt(i); });
}

void tUebersichtsDiagramm::ZeigeNotenverlauf(const QString& Titel, const QList<tPunkt>& Punkte)
{
    Leeren(Titel);
    QChart* c = chart();
    c->legend()->setVisible(false);
    QList<tPunkt> punkte = Punkte;
    // QCategoryAxis accepts a category only if its value is above the previous one, so the points
    // have to be in ascending order. Punkte() and Punktfarbe() therefore count in this sorted
    // order, not in that of the caller's list.
    std::sort(punkte.begin(), punkte.end(), [](const tPunkt& A, const tPunkt& B) { return A.X < B.X; });

    auto* linie = new QLineSeries;
    linie->setColor(QColor(0x80, 0x80, 0x80));
    auto* marken = new QScatterSeries;
    marken->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marken->setMarkerSize(12);
    marken->setPointLabelsVisible(true);
    marken->setPointLabelsFormat(QStringLiteral("@yPoint"));
    marken->setPointLabelsClipping(false);
    auto* x = new QCategoryAxis;
    // Puts each label at the value of its point; by default it would stand in the middle between
    // two values.
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int i = 0; i < punkte.size(); ++i) {
        const tPunkt& p = punkte.at(i);
        linie->append(p.X, p.Y);
        marken->append(p.X, p.Y);
        // The axis draws its labels as rich text: the line break becomes one there.
        QString beschriftung = p.Beschriftung.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
        // The axis wants distinct labels; two periods may read alike.
        while (x->categoriesLabels().contains(beschriftung))
            beschriftung += QChar(0x200B);
        // The label may now carry zero-width spaces, which keep it distinct without changing how
        // it reads.
        x->append(beschriftung, p.X);
    }
    c->addSeries(linie);
    c->addSeries(marken);
    // The colours are set by index, so the points have to be in the series already, in the same
    // sorted order.
    for (int i = 0; i < punkte.size(); ++i)
        marken->setPointConfiguration(i, QXYSeries::PointConfiguration::Color, punkte.at(i).Farbe);

    const int letzter = punkte.isEmpty() ? 0 : punkte.last().X;
    // Half a period of margin keeps the outer marks off the edge: periods 1 to 4 give a range of
    // 0.5 to 4.5.
    x->setRange(punkte.isEmpty() ? 0 : punkte.first().X - 0.5, letzter + 0.5);
    c->addAxis(x, Qt::AlignBottom);
    auto* y = new QValueAxis;
    y->setRange(0, 6);
    // Seven ticks over 0 to 6 put one on each whole grade; reversed, the unused 0 leaves a step of
    // space above grade 1.
    y->setTickCount(7);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setReverse(true);
    c->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* reihe : {static_cast<QAbstractSeries*>(linie), static_cast<QAbstractSeries*>(marken)}) {
        reihe->attachAxis(x);
        reihe->attachAxis(y);
    }
}

namespace {

template <typename tReihe> tReihe* ReiheIn(QChart* C)
{
    // Yields null when the chart holds no series of this type, so the callers can ask without
    // knowing which kind is shown.
    for (QAbstractSeries* r : C->series())
        if (auto* gesucht = qobject_cast<tReihe*>(r))
            return gesucht;
    return nullptr;
}

} // namespace

QList<tDiagrammBalken> tUebersichtsDiagramm::Balken() const
{
    QList<tDiagrammBalken> balken;
    if (auto* reihe = ReiheIn<QStackedBarSeries>(chart()))
        for (int i = 0; i < reihe->count(); ++i) {
            // Set i has its value in category i; the other entries are the zeros that
            // ZeigeBalken() filled in.
            QBarSet* satz = reihe->barSets().at(i);
            balken.append({satz->label(), int(satz->at(i)), satz->color()});
        }
    return balken;
}

QList<QPointF> tUebersichtsDiagramm::Punkte() const
{
    auto* reihe = ReiheIn<QScatterSeries>(chart());
    return reihe ? reihe->points() : QList<QPointF>();
}

QColor tUebersichtsDiagramm::Punktfarbe(int Index) const
{
    auto* reihe = ReiheIn<QScatterSeries>(chart());
    return reihe ? reihe->pointConfiguration(Index).value(QXYSeries::PointConfiguration::Color).value<QColor>()
                 : QColor();
}

void tUebersichtsDiagramm::mouseDoubleClickEvent(QMouseEvent* Ereignis)
{
    QChartView::mouseDoubleClickEvent(Ereignis);
    emit Doppelklick();
}

void tUebersichtsDiagramm::contextMenuEvent(QContextMenuEvent* Ereignis)
{
    // Without a menu set, a right click does nothing.
    if (m_menue)
        m_menue->exec(Ereignis->globalPos());
}
