#include "hostdb/ui/DesktopWarteAnzeige.h"

#include <QCursor>
#include <QGuiApplication>

void tDesktopWarteAnzeige::Beginne()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void tDesktopWarteAnzeige::Beende()
{
    QGuiApplication::restoreOverrideCursor();
}
