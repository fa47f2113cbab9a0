/*
 * Pushes a wait cursor onto Qt's override stack and pops it once.
 */
#include "app/ui/WarteCursor.h"

#include <QCursor>
#include <QGuiApplication>

tWarteCursor::tWarteCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void tWarteCursor::Beenden()
{
    // The destructor calls this again; a second restore would remove an outer cursor.
    if (!m_aktiv)
        return;
    m_aktiv = false;
    QGuiApplication::restoreOverrideCursor();
}
