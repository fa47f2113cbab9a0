#pragma once

#include "engine/Austauschbar.h"

#include <QUrl>

// Opens addresses and files the way the desktop does (browser, default
// program). Help and "open files" go through the one installed opener, so
// tests can see what would have been opened.
class tUrlOeffner
{
public:
    virtual ~tUrlOeffner() = default;
    virtual bool Oeffne(const QUrl& Adresse) = 0;
};

// The opener in force: the desktop program installs tDesktopUrlOeffner;
// without it nothing opens.
tAustauschbar<tUrlOeffner>& UrlOeffner();
