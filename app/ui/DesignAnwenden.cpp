/*
 * Turns the stored style index into a running look: the index is looked up in the list, a Qt style
 * is created for the name, then style and palette are set on the application. The dark entry is
 * mapped to Fusion plus the palette built here.
 */
#include "app/ui/DesignAnwenden.h"

#include "app/ui/Design.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

QPalette dunklePalette()
{
    QPalette p;
    const QColor fenster(45, 45, 48);
    const QColor basis(30, 30, 30);
    const QColor text(220, 220, 220);
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, basis);
    p.setColor(QPalette::AlternateBase, fenster);
    p.setColor(QPalette::ToolTipBase, fenster);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, fenster);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(86, 156, 214));
    p.setColor(QPalette::Highlight, QColor(38, 79, 120));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // setColor without a group writes every group, so the grey for disabled text has to come after
    // the general colours or it would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    return p;
}

} // namespace

QStringList DesignListe()
{
    QStringList liste = QStyleFactory::keys();
    // With two Qt styles the dark entry gets index 2; if Qt already lists that name, it keeps its
    // place and is not added twice.
    if (!liste.contains(kDunklesDesign, Qt::CaseInsensitive))
        liste.append(kDunklesDesign);
    return liste;
}

QString WendeDesignAn(int Design)
{
    const QString name = DesignName(DesignListe(), Design);
    const bool dunkel = IstDunklesDesign(name);
    QStyle* stil = QStyleFactory::create(dunkel ? QStringLiteral("Fusion") : name);
    if (!stil)
        stil = QStyleFactory::create(kRueckfallDesign);
    // Neither style could be created: the current style and palette stay as they are.
    if (!stil)
        return QApplication::style()->name();
    QApplication::setStyle(stil); // the application takes ownership
    // Set in both cases, so that leaving the dark style also removes its colours.
    QApplication::setPalette(dunkel ? dunklePalette() : stil->standardPalette());
    // In the dark case the style object is Fusion's, and its own name would not match the list
    // entry.
    return dunkel ? kDunklesDesign : stil->name();
}
