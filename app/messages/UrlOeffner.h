#pragma once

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

// The desktop program installs tDesktopUrlOeffner; nullptr removes it (then
// nothing opens). The caller keeps ownership.
void SetzeUrlOeffner(tUrlOeffner* Oeffner);
tUrlOeffner& UrlOeffner();
