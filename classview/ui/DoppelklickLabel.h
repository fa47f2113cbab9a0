#pragma once

#include <QLabel>

#include <functional>

// A label that does something on a double click: the status panels and the
// version label switch what they show.
class tDoppelklickLabel : public QLabel
{
public:
    explicit tDoppelklickLabel(std::function<void()> Doppelklick) : m_doppelklick(std::move(Doppelklick))
    {
        setTextFormat(Qt::RichText);
        setContentsMargins(4, 0, 4, 0);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { m_doppelklick(); }

private:
    std::function<void()> m_doppelklick;
};
