#pragma once

#include "app/settings/ProxyVD.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// What reading the update description brought.
struct tAbrufErgebnis
{
    bool Ok = false;
    int HttpStatus = 0; // 0: no answer
    QByteArray Daten;
    QString Fehler; // German, with the network's own error text where there is one
};

// Reads one small file from the network; the update check sees only this.
class tUpdateAbruf
{
public:
    virtual ~tUpdateAbruf() = default;
    virtual tAbrufErgebnis Hole(const QUrl& Adresse, const tProxyVD& Proxy) = 0;
};

// Whether the program may ask this address at all: https, or plain http only
// to this machine (127.0.0.1, ::1, localhost). False with a German reason.
bool IstErlaubteUpdateAdresse(const QUrl& Adresse, QString& Grund);

// A redirect from Von to Nach: Nach must itself be allowed, and an https
// address never leads to a plain http one.
bool IstErlaubteWeiterleitung(const QUrl& Von, const QUrl& Nach, QString& Grund);

// Qt Network: at most MaxBytes, at most ZeitlimitMs for the whole transfer,
// at most five redirects, each checked as above; the proxy of the
// installation when one was read. Waits in a local event loop, so the window
// stays painted meanwhile.
class tNetzUpdateAbruf : public tUpdateAbruf
{
public:
    static constexpr int StandardZeitlimitMs = 15000;
    static constexpr qint64 StandardMaxBytes = 64 * 1024;

    int ZeitlimitMs = StandardZeitlimitMs;
    qint64 MaxBytes = StandardMaxBytes;

    tAbrufErgebnis Hole(const QUrl& Adresse, const tProxyVD& Proxy) override;
};
