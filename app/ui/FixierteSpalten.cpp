#include "app/ui/FixierteSpalten.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

tFixierteSpalten::tFixierteSpalten(QTableView& Gitter, QHeaderView* Kopf) : QObject(&Gitter), m_gitter(Gitter)
{
    m_fest = new QTableView(&Gitter);
    if (Kopf)
        m_fest->setHorizontalHeader(Kopf);
    m_fest->setObjectName(QStringLiteral("FixierteSpalten"));
    m_fest->setFocusPolicy(Qt::NoFocus);
    m_fest->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fest->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fest->setVerticalScrollMode(Gitter.verticalScrollMode());
    m_fest->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_fest->setFrameShape(QFrame::NoFrame);
    m_fest->hide();
    connect(m_fest->verticalScrollBar(), &QScrollBar::valueChanged, m_gitter.verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_gitter.verticalScrollBar(), &QScrollBar::valueChanged, m_fest->verticalScrollBar(),
            &QScrollBar::setValue);
    // Fitting the columns resizes each of forty; the overlay shows the first few only.
    connect(m_gitter.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int Spalte) {
        if (Spalte < m_anzahl)
            Abgleichen();
    });
    connect(m_gitter.verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int Zeile, int, int Hoehe) { m_fest->setRowHeight(Zeile, Hoehe); });
    m_gitter.installEventFilter(this);
    m_flaeche = m_gitter.viewport();
    m_flaeche->installEventFilter(this);
}

void tFixierteSpalten::SetzeAnzahl(int Anzahl)
{
    m_anzahl = Anzahl;
    Abgleichen();
}

bool tFixierteSpalten::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    if (Objekt == &m_gitter && (Ereignis->type() == QEvent::Resize || Ereignis->type() == QEvent::Show))
        Lage();
    // The grid is not asked for its viewport here: the filter also sees the
    // events of the viewport's end, when the grid is half destroyed.
    if (Objekt == m_flaeche && Ereignis->type() == QEvent::Paint && !m_maltFrei)
        return MaleFrei(*static_cast<QPaintEvent*>(Ereignis));
    return QObject::eventFilter(Objekt, Ereignis);
}

// The grid's cells under the overlay would be drawn for nothing: the
// overlay's own cells cover them. The grid paints the rest of the area.
bool tFixierteSpalten::MaleFrei(const QPaintEvent& Ereignis)
{
    if (!m_fest->isVisible())
        return false;
    QWidget* flaeche = m_gitter.viewport();
    const QRect verdeckt(m_fest->viewport()->mapTo(&m_gitter, QPoint()) - flaeche->mapTo(&m_gitter, QPoint()),
                         m_fest->viewport()->size());
    const QRegion frei = Ereignis.region() - verdeckt;
    if (frei == Ereignis.region())
        return false;
    if (!frei.isEmpty()) {
        QPaintEvent rest(frei);
        m_maltFrei = true;
        QCoreApplication::sendEvent(flaeche, &rest);
        m_maltFrei = false;
    }
    return true;
}

// Model, selection, hidden columns and sizes as the grid has them.
void tFixierteSpalten::Abgleichen()
{
    if (m_fest->model() != m_gitter.model()) {
        m_fest->setModel(m_gitter.model());
        if (m_gitter.selectionModel())
            m_fest->setSelectionModel(m_gitter.selectionModel());
    }
    const QAbstractItemModel* modell = m_gitter.model();
    if (m_anzahl <= 0 || !modell || modell->columnCount() == 0) {
        m_fest->hide();
        return;
    }
    m_fest->setFont(m_gitter.font());
    // A header of another size would shift the fixed rows against the grid's.
    m_fest->horizontalHeader()->setFont(m_gitter.horizontalHeader()->font());
    m_fest->verticalHeader()->setDefaultSectionSize(m_gitter.verticalHeader()->defaultSectionSize());
    // isHidden, not isVisible: before the window is shown every child counts as
    // invisible, and the overlay would lose the row header the grid gets later.
    m_fest->verticalHeader()->setVisible(!m_gitter.verticalHeader()->isHidden());
    m_fest->verticalHeader()->setFixedWidth(m_gitter.verticalHeader()->width());
    for (int s = 0; s < modell->columnCount(); ++s) {
        m_fest->setColumnHidden(s, s >= m_anzahl || m_gitter.isColumnHidden(s));
        m_fest->setColumnWidth(s, m_gitter.columnWidth(s));
    }
    for (int z = 0; z < modell->rowCount(); ++z)
        m_fest->setRowHeight(z, m_gitter.rowHeight(z));
    m_fest->show();
    Lage();
}

void tFixierteSpalten::Lage()
{
    if (!m_fest->isVisible() && m_anzahl <= 0)
        return;
    int breite = m_gitter.verticalHeader()->isHidden() ? 0 : m_gitter.verticalHeader()->width();
    for (int s = 0; s < m_anzahl && m_gitter.model() && s < m_gitter.model()->columnCount(); ++s)
        if (!m_gitter.isColumnHidden(s))
            breite += m_gitter.columnWidth(s);
    m_fest->setGeometry(m_gitter.frameWidth(), m_gitter.frameWidth(), breite + 1,
                        m_gitter.viewport()->height() + m_gitter.horizontalHeader()->height());
    m_fest->verticalScrollBar()->setValue(m_gitter.verticalScrollBar()->value());
}
