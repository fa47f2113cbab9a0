/*
 * Shows the progress of a run through Start, one Weiter per step, and Stopp. Start builds the
 * window hidden and starts the clock; the first Weiter after the delay shows it, so a run without
 * steps stays invisible. Weiter and Stopp do no harm without a Start, and Start ends an earlier
 * run first.
 */
#include "app/ui/FortschrittsFenster.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

tFortschrittsFenster::~tFortschrittsFenster()
{
    Stopp();
}

void tFortschrittsFenster::Start(int Max, const QString& Hinweis)
{
    Stopp();
    m_fenster = new QWidget(m_eigentuemer, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint);
    m_fenster->setObjectName(QStringLiteral("Fortschritt"));
    m_fenster->setWindowTitle(QStringLiteral("QZ4"));
    m_fenster->setWindowModality(Qt::ApplicationModal);
    m_hinweis = new QLabel(Hinweis);
    QFont gross = m_hinweis->font();
    gross.setPointSize(16);
    m_hinweis->setFont(gross);
    m_hinweis->setStyleSheet(QStringLiteral("color: #0000ff"));
    m_detail = new QLabel;
    m_balken = new QProgressBar;
    // A range from 0 to 0 would turn the bar into a busy indicator, so an empty run gets 1.
    m_balken->setRange(0, qMax(1, Max));
    m_balken->setValue(0);
    auto* layout = new QVBoxLayout(m_fenster);
    layout->addWidget(m_hinweis);
    layout->addWidget(m_detail);
    layout->addWidget(m_balken);
    m_fenster->setMinimumWidth(420);
    m_uhr.start();
}

void tFortschrittsFenster::Weiter(const QString& Detail)
{
    if (!m_fenster)
        return;
    m_detail->setText(Detail);
    // Steps beyond the maximum leave the bar full.
    m_balken->setValue(qMin(m_balken->maximum(), m_balken->value() + 1));
    if (!m_fenster->isVisible() && m_uhr.elapsed() >= VerzoegerungMs) {
        m_fenster->adjustSize();
        // An owner centred at (500, 400) and a window of 420 x 100 give the position (291, 351).
        if (m_eigentuemer)
            m_fenster->move(m_eigentuemer->geometry().center() - m_fenster->rect().center());
        m_fenster->show();
    }
    // User input is held back in the queue, not dropped.
    if (m_fenster->isVisible())
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void tFortschrittsFenster::Stopp()
{
    // Labels and bar became children of the window through its layout and are deleted with it, so
    // their pointers are cleared too.
    delete m_fenster;
    m_fenster = nullptr;
    m_hinweis = m_detail = nullptr;
    m_balken = nullptr;
}
