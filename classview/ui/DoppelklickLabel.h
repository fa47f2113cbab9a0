#pragma once

#include <QLabel>
#include <QMouseEvent>

#include <functional>

// A label that does something on a double click: the status panels and the
// version label switch what they show. One that looks like a link also
// answers a single click.
class tDoppelklickLabel : public QLabel
{
public:
    explicit tDoppelklickLabel(std::function<void()> Doppelklick) : m_doppelklick(std::move(Doppelklick))
    {
        setTextFormat(Qt::RichText);
        setContentsMargins(4, 0, 4, 0);
    }
    void SetzeKlick(std::function<void()> Klick)
    {
        m_klick = std::move(Klick);
        setCursor(m_klick ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { m_doppelklick(); }
    void mouseReleaseEvent(QMouseEvent* Ereignis) override
    {
        if (m_klick && Ereignis->button() == Qt::LeftButton && rect().contains(Ereignis->position().toPoint()))
            m_klick();
        QLabel::mouseReleaseEvent(Ereignis);
    }

private:
    std::function<void()> m_doppelklick;
    std::function<void()> m_klick;
};
