#pragma once

#include <QString>

#include <functional>

class tEinstellungsZugriff;

// Proxy for the online update.
struct tProxyVD
{
    bool UseProxy = false;
    QString ProxyHost;
    int ProxyPort = -1;
    QString ProxyUserID;
    QString ProxyUserPW;
    int ProxyType = -1;

    bool operator==(const tProxyVD&) const = default;
};

// Reads "Proxy.ini" from the working folder ExePath: an encrypted settings file
// under the installation key. Without the file the record gets its defaults;
// with it UseProxy is set and Log receives host and port (never the password).
// An unreadable file is reported and deleted.
void LiesProxyDaten(tProxyVD& Proxy, tEinstellungsZugriff& Zugriff, const QString& ExePath,
                    const std::function<void(const QString&)>& Log = {});
