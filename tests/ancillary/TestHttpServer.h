#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A small HTTP server of the test on 127.0.0.1 (a free port): every request
// is read up to the end of its head, recorded and handed to the answer. It
// runs in the test's thread, served by the event loop the client waits in.
class tTestHttpServer
{
public:
    using tAntwort = std::function<void(QTcpSocket& Verbindung, const QByteArray& Anfrage)>;

    explicit tTestHttpServer(tAntwort Antwort) : m_antwort(std::move(Antwort))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* verbindung = m_server.nextPendingConnection()) {
                auto* gelesen = new QByteArray;
                QObject::connect(verbindung, &QObject::destroyed, [gelesen] { delete gelesen; });
                QObject::connect(verbindung, &QTcpSocket::readyRead, verbindung, [this, verbindung, gelesen] {
                    if (gelesen->contains("\r\n\r\n"))
                        return; // the body of a request: nothing of ours asks with one
                    *gelesen += verbindung->readAll();
                    if (gelesen->contains("\r\n\r\n")) {
                        m_anfragen.append(*gelesen);
                        m_antwort(*verbindung, *gelesen);
                    }
                });
                QObject::connect(verbindung, &QTcpSocket::disconnected, verbindung, &QObject::deleteLater);
            }
        });
    }

    QString Adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    quint16 Port() const { return m_server.serverPort(); }
    const QList<QByteArray>& Anfragen() const { return m_anfragen; }

    // A complete answer; the connection closes after it.
    static void Sende(QTcpSocket& Verbindung, const QByteArray& Status, const QByteArray& Koerper,
                      const QByteArray& WeitereKoepfe = {}, bool MitLaenge = true)
    {
        QByteArray kopf = "HTTP/1.1 " + Status + "\r\nConnection: close\r\n" + WeitereKoepfe;
        if (MitLaenge)
            kopf += "Content-Length: " + QByteArray::number(Koerper.size()) + "\r\n";
        Verbindung.write(kopf + "\r\n");
        Verbindung.write(Koerper);
        Verbindung.disconnectFromHost();
    }

private:
    QTcpServer m_server;
    tAntwort m_antwort;
    QList<QByteArray> m_anfragen;
};
