#pragma once

#include "app/messages/UrlOeffner.h"
#include "support/Eingesetzt.h"

#include <QList>
#include <QUrl>

// Records what would have been opened in the browser; installs itself for its lifetime.
class tSkriptOeffner : public tUrlOeffner
{
public:
    bool Oeffne(const QUrl& Adresse) override
    {
        Geoeffnet.append(Adresse);
        return true;
    }
    QList<QUrl> Geoeffnet;

private:
    tEingesetzt<tUrlOeffner> m_eingesetzt{UrlOeffner(), *this};
};
