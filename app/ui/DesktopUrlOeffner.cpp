#include "app/ui/DesktopUrlOeffner.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

bool tDesktopUrlOeffner::Oeffne(const QUrl& Adresse)
{
    return QDesktopServices::openUrl(Adresse);
}

QRect AktuellerDesktop()
{
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        return bildschirm->virtualGeometry();
    return {};
}
