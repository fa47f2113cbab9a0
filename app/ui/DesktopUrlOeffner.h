#pragma once

#include "app/messages/UrlOeffner.h"

#include <QRect>

// Opens addresses and files with the desktop's browser and default programs.
class tDesktopUrlOeffner : public tUrlOeffner
{
public:
    bool Oeffne(const QUrl& Adresse) override;
};

// The desktop over all monitors, for the settings store's window positions.
QRect AktuellerDesktop();
