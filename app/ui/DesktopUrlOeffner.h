#pragma once

#include "app/messages/UrlOeffner.h"

// Opens addresses and files with the desktop's browser and default programs.
class tDesktopUrlOeffner : public tUrlOeffner
{
public:
    bool Oeffne(const QUrl& Adresse) override;
};
