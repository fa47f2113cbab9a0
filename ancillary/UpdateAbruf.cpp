/*
 * Fetches a small file over HTTP and turns every outcome into one tAbrufErgebnis. Hole first
 * checks address and proxy, then starts the request and waits in a local event loop while handlers
 * on the reply watch redirects, size and time. A handler that objects stores its reason and
 * aborts, which ends the loop; the code after the loop picks the final error. Data is returned
 * only with Ok, and passwords are masked in the error text last.
 */
#include "ancillary/UpdateAbruf.h"

#include "app/start/ProgrammVersion.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr int kMaxWeiterleitungen = 5;

bool istLoopback(const QString& Host)
{
    if (Host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // QHostAddress parses literal addresses only and looks up no names, so any host name other
    // than localhost gives a null address and is refused.
    const QHostAddress adresse(Host);
    return !adresse.isNull() && adresse.isLoopback();
}

QString ohneZugangsdaten(const QUrl& Adresse)
{
    return Adresse.toString(QUrl::RemoveUserInfo);
}

// Qt's error texts name the address as it was asked, password included.
QString ohnePasswoerter(QString Text, const QUrl& Adresse, const tProxyVD& Proxy)
{
    // The password can stand in a message decoded or percent-encoded, so both spellings are
    // replaced. Empty ones are skipped, since replacing an empty string would put stars between
    // all characters.
    for (const QString& geheim :
         {Adresse.password(QUrl::FullyDecoded), Adresse.password(QUrl::FullyEncoded), Proxy.ProxyUserPW})
        if (!geheim.isEmpty())
            Text.replace(geheim, QStringLiteral("***"));
    return Text;
}

} // namespace

bool IstErlaubteUpdateAdresse(const QUrl& Adresse, QString& Grund)
{
    if (!Adresse.isValid() || Adresse.host().isEmpty()) {
        Grund = QStringLiteral("Die Update-Adresse \"%1\" ist keine gültige Internetadresse.")
                    .arg(ohneZugangsdaten(Adresse));
        return false;
    }
    if (Adresse.scheme() == u"https")
        return true;
    // The exception covers this machine only, where the unencrypted request does not cross a
    // network.
    if (Adresse.scheme() == u"http" && istLoopback(Adresse.host()))
        return true;
    Grund = QStringLiteral("Die Update-Adresse \"%1\" wird nicht abgefragt: erlaubt ist nur https "
                           "(http nur auf diesem Rechner).")
                .arg(ohneZugangsdaten(Adresse));
    return false;
}

bool IstErlaubteWeiterleitung(const QUrl& Von, const QUrl& Nach, QString& Grund)
{
    if (!IstErlaubteUpdateAdresse(Nach, Grund)) {
        Grund = QStringLiteral("Weiterleitung abgelehnt. ") + Grund;
        return false;
    }
    // Nach has passed the first check, so the case left here is https leading to http on this
    // machine: allowed as a start address, refused as a redirect target.
    if (Von.scheme() == u"https" && Nach.scheme() != u"https") {
        Grund = QStringLiteral("Weiterleitung von https auf \"%1\" abgelehnt.").arg(ohneZugangsdaten(Nach));
        return false;
    }
    return true;
}

tAbrufErgebnis tNetzUpdateAbruf::Hole(const QUrl& Adresse, const tProxyVD& Proxy)
{
    tAbrufErgebnis e;
    if (!IstErlaubteUpdateAdresse(Adresse, e.Fehler))
        return e;

    QNetworkAccessManager netz;
    if (Proxy.UseProxy) {
        // Checked before the cast to quint16 below, which would turn port 65537 into 1.
        if (Proxy.ProxyHost.isEmpty() || Proxy.ProxyPort <= 0 || Proxy.ProxyPort > 65535) {
            e.Fehler = QStringLiteral("Die Proxy-Einstellungen sind unvollständig (Host oder Port fehlt).");
            return e;
        }
        netz.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, Proxy.ProxyHost, quint16(Proxy.ProxyPort),
                                    Proxy.ProxyUserID, Proxy.ProxyUserPW));
    } else {
        // Set explicitly, so that a proxy set for the whole application is not used instead.
        netz.setProxy(QNetworkProxy::NoProxy);
    }

    QNetworkRequest anfrage(Adresse);
    // With this policy Qt holds each redirect until redirectAllowed is emitted, which gives the
    // handler below its chance to refuse.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    anfrage.setMaximumRedirectsAllowed(kMaxWeiterleitungen);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("QZ4/") + ProgrammVersion());
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QEventLoop warten;
    QNetworkReply* antwort = netz.get(anfrage);
    QString abbruchGrund;
    // The first reason is kept: abort() makes the reply report a cancelled operation, and that
    // text would tell the user nothing.
    const auto abbrechen = [&](const QString& Grund) {
        if (abbruchGrund.isEmpty())
            abbruchGrund = Grund;
        antwort->abort();
    };
    QUrl bisher = Adresse;
    QObject::connect(antwort, &QNetworkReply::redirected, antwort, [&](const QUrl& Ziel) {
        // Ziel may be relative, so it is resolved against the last address reached, not the first
        // one asked.
        const QUrl nach = bisher.resolved(Ziel);
        QString grund;
        if (!IstErlaubteWeiterleitung(bisher, nach, grund)) {
            abbrechen(grund);
            return;
        }
        bisher = nach;
        emit antwort->redirectAllowed();
    });
    const auto zuGross = [this] {
        return QStringLiteral("Die Update-Information ist größer als %1 KiB.").arg(MaxBytes / 1024);
    };
    QObject::connect(antwort, &QNetworkReply::metaDataChanged, antwort, [&] {
        bool ok = false;
        // A declared length over the limit ends the transfer before the body is read. Without a
        // usable header ok stays false and the count in readyRead decides.
        const qint64 laenge = antwort->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && laenge > MaxBytes)
            abbrechen(zuGross());
    });
    QObject::connect(antwort, &QNetworkReply::readyRead, antwort, [&] {
        // Reads at most one byte past the limit, enough to notice the excess. With the default of
        // 65536 and 60000 bytes held, it asks for 5537 more; a total of 65537 aborts.
        e.Daten += antwort->read(MaxBytes + 1 - e.Daten.size());
        if (e.Daten.size() > MaxBytes)
            abbrechen(zuGross());
    });
    QObject::connect(antwort, &QNetworkReply::finished, &warten, &QEventLoop::quit);
    QTimer zeitlimit;
    zeitlimit.setSingleShot(true);
    QObject::connect(&zeitlimit, &QTimer::timeout, antwort, [&] {
        abbrechen(QStringLiteral("Der Server hat nicht innerhalb von %1 Sekunden geantwortet.")
                      .arg(QLocale().toString(ZeitlimitMs / 1000.0, 'g', 3)));
    });
    // Started once and not restarted by arriving data, so a server that sends slowly but steadily
    // is stopped as well.
    zeitlimit.start(ZeitlimitMs);
    // A reply that is already finished would not emit finished again, and the loop would wait
    // without end.
    if (!antwort->isFinished())
        warten.exec(QEventLoop::ExcludeUserInputEvents);
    zeitlimit.stop();

    e.HttpStatus = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt refuses a redirect to a scheme it does not speak before asking us;
    // the user learns the same reason as for any other refused redirect.
    const QVariant ziel = antwort->header(QNetworkRequest::LocationHeader);
    if (abbruchGrund.isEmpty() && e.HttpStatus >= 300 && e.HttpStatus < 400 && ziel.isValid()) {
        QString grund;
        if (!IstErlaubteWeiterleitung(bisher, bisher.resolved(ziel.toUrl()), grund))
            abbruchGrund = grund;
    }
    // Collects what is still buffered after the last readyRead. The size condition keeps the
    // length asked for at 1 or more.
    if (abbruchGrund.isEmpty() && antwort->error() == QNetworkReply::NoError && e.Daten.size() <= MaxBytes)
        e.Daten += antwort->read(MaxBytes + 1 - e.Daten.size());
    // The order matters: an own abort also sets error(), so its reason must be looked at before
    // the network's error.
    if (!abbruchGrund.isEmpty()) {
        e.Fehler = abbruchGrund;
    } else if (antwort->error() != QNetworkReply::NoError) {
        e.Fehler = e.HttpStatus > 0 ? QStringLiteral("Der Server antwortet mit HTTP-Status %1: %2")
                                          .arg(e.HttpStatus)
                                          .arg(antwort->errorString())
                                    : antwort->errorString();
    } else if (e.Daten.size() > MaxBytes) {
        e.Fehler = zuGross();
    } else if (e.HttpStatus != 200) {
        // Success other than 200, such as 204 without a body, is no description either.
        e.Fehler = QStringLiteral("Der Server antwortet mit HTTP-Status %1.").arg(e.HttpStatus);
    } else {
        e.Ok = true;
    }
    if (!e.Ok)
        e.Daten.clear();
    // After a redirect bisher can carry another password than Adresse, so both are masked.
    e.Fehler = ohnePasswoerter(e.Fehler, bisher, Proxy);
    e.Fehler = ohnePasswoerter(e.Fehler, Adresse, Proxy);
    delete antwort;
    return e;
}
