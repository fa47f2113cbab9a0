/*
 * Hands the address to the desktop and passes its success flag on.
 */
#include "app/ui/DesktopUrlOeffner.h"

#include <QDesktopServices>

bool tDesktopUrlOeffner::Oeffne(const QUrl& Adresse)
{
    return QDesktopServices::openUrl(Adresse);
}
