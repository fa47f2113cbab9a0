/*
 * Centres a framed one-line notice over its parent and paints it at once, because the caller is
 * about to keep the event loop busy.
 */
#include "app/ui/MeldungsPanel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

tMeldungsPanel::tMeldungsPanel(QWidget* Hauptfenster) : QFrame(Hauptfenster), m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("pnMeldung"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    m_text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    hide();
}

QRect tMeldungsPanel::Rechteck(const QSize& Fenster, int Textbreite)
{
    const int breite = Textbreite + Zusatzbreite;
    // The width follows the text, the height is fixed. In an 800 x 600 window a text 150 wide
    // gives breite 200 and the rectangle (300, 262, 200, 75).
    return {(Fenster.width() - breite) / 2, (Fenster.height() - Hoehe) / 2, breite, Hoehe};
}

void tMeldungsPanel::Zeige(const QString& Text)
{
    m_text->setText(Text);
    // Without a parent the panel is placed within its own current size.
    const QSize fenster = parentWidget() ? parentWidget()->size() : size();
    setGeometry(Rechteck(fenster, QFontMetrics(m_text->font()).horizontalAdvance(Text)));
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // shown before the long step starts
}
