/*
 * Fills the proxy record from an optional settings file in the given folder. The record is reset
 * first, so each early return leaves the defaults, and UseProxy is set only after the values have
 * been read.
 */
#include "app/settings/ProxyVD.h"

#include "app/settings/EinstellungsZugriff.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

void LiesProxyDaten(tProxyVD& Proxy, tEinstellungsZugriff& Zugriff, const QString& ExePath,
                    const std::function<void(const QString&)>& Log)
{
    Proxy = {};
    const QString datei = QDir(ExePath).filePath(QStringLiteral("Proxy.ini"));
    if (!QFileInfo::exists(datei))
        return;
    const auto ini = Zugriff.Lies(datei, tEinstellungsZugriff::tWache::OhneBelegt,
                                  QStringLiteral("Fehler beim Zugriff auf die Datei: "));
    // A missing file opens as an empty one. If it disappears after the check above, the test of
    // Existierte prevents a proxy without a host from being switched on.
    if (!ini || !ini->Existierte())
        return;
    const QString s = QStringLiteral("Proxy");
    Proxy.ProxyHost = ini->LiesString(s, QStringLiteral("Host"), QString());
    bool zahl = false;
    const qint64 port = ini->LiesString(s, QStringLiteral("Port"), QString()).trimmed().toLongLong(&zahl);
    // The port is parsed as 64 bits so that its range can be checked before narrowing: "8080"
    // gives 8080, while "abc" or "3000000000" gives 0.
    Proxy.ProxyPort =
        zahl && port >= std::numeric_limits<int>::min() && port <= std::numeric_limits<int>::max() ? int(port) : 0;
    Proxy.ProxyUserID = ini->LiesString(s, QStringLiteral("UserId"), QString());
    Proxy.ProxyUserPW = ini->LiesString(s, QStringLiteral("UserPW"), QString());
    Proxy.UseProxy = true;
    Proxy.ProxyType = -1;
    if (Log)
        Log(QStringLiteral("Die Anwendung berücksichtigt einen Proxy: \r  - URL: ") + Proxy.ProxyHost + u':' +
            QString::number(Proxy.ProxyPort));
}
