#include "export/Farbe.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr quint32 kSystemfarbe = 0xFF000000u;

// System elements of the platform the stored values come from, by index.
QPalette::ColorRole rolleFuerSystemfarbe(quint32 Index)
{
    switch (Index) {
    case 5: // window background
        return QPalette::Base;
    case 7: // menu text
    case 9: // caption text
        return QPalette::WindowText;
    case 8: // window text
        return QPalette::Text;
    case 13: // highlight
    case 29: // menu highlight
        return QPalette::Highlight;
    case 14: // highlighted text
        return QPalette::HighlightedText;
    case 16: // button shadow
        return QPalette::Mid;
    case 18: // button text
        return QPalette::ButtonText;
    case 20: // button highlight
        return QPalette::Light;
    case 21: // dark shadow
        return QPalette::Shadow;
    case 22: // 3D light
        return QPalette::Midlight;
    case 23: // info text
        return QPalette::ToolTipText;
    case 24: // info background
        return QPalette::ToolTipBase;
    case 26: // hot-tracked item
        return QPalette::Link;
    case 15: // button face
        return QPalette::Button;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor FarbeAusFarbwert(quint32 Farbwert)
{
    if ((Farbwert & 0xFF000000u) == kSystemfarbe) {
        const quint32 index = Farbwert & 0xFFu;
        if (index == 17) // grey text: the disabled text colour
            return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return QGuiApplication::palette().color(QPalette::Active, rolleFuerSystemfarbe(index));
    }
    return QColor(int(Farbwert & 0xFFu), int((Farbwert >> 8) & 0xFFu), int((Farbwert >> 16) & 0xFFu));
}

quint32 FarbwertAusFarbe(const QColor& Farbe)
{
    const QColor rgb = Farbe.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

QString FarbeAlsHTML(const QColor& Farbe)
{
    const QColor rgb = Farbe.toRgb();
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'));
}

QString FarbeAlsHTML(quint32 Farbwert)
{
    return FarbeAlsHTML(FarbeAusFarbwert(Farbwert));
}
