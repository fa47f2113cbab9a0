/*
 * Runs the whole update check against a local HTTP server and looks at everything it leaves
 * behind: result, messages, log and temporary folder. The helper pruefe() builds a fresh
 * environment for one check, calls PruefeAufUpdate through a counting fetcher and copies the
 * findings into a tLauf. The cases then compare that record with the requests the server has
 * noted. Other cases cover the link to the browser, refused addresses, the proxy and the
 * conditions under which a check is offered.
 */
#include "ancillary/UpdatePruefung.h"
#include "TestHttpServer.h"
#include "ancillary/UpdateAbruf.h"
#include "app/start/ModulStartParameter.h"
#include "support/SkriptPresenter.h"
#include "support/SkriptUrlOeffner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kInstalliert = QStringLiteral("2.0.5.0");
// The instruction shared by the failures; the particular cause is looked for in the message's
// details and in the log.
const QString kFehler = QStringLiteral("Update-Fehler!\r\rDie Update-Information konnte nicht gelesen werden.");
// Part of every address the tests ask: it must reach neither the log nor a message.
const QString kPasswort = QStringLiteral("Geheim-42");

// Counts the requests that reach the network.
class tZaehlenderAbruf : public tUpdateAbruf
{
public:
    // Keeps a reference, so the wrapped fetcher must outlive this object; pruefe() declares it
    // first for that reason.
    explicit tZaehlenderAbruf(tUpdateAbruf& Abruf) : FAbruf(Abruf) {}
    tAbrufErgebnis Hole(const QUrl& Adresse, const tProxyVD& Proxy) override
    {
        // Counts before forwarding, so a fetch that fails is counted too.
        ++Anfragen;
        return FAbruf.Hole(Adresse, Proxy);
    }
    int Anfragen = 0;

private:
    tUpdateAbruf& FAbruf;
};

// Builds a valid description around the given version. The version goes in unchecked, so a test
// can also pass a bad one such as 2.x. Weiteres is appended as it is and has to bring its own line
// ends.
QByteArray beschreibung(const char* Version, const char* Weiteres = "")
{
    return QByteArray("[QZ4]\r\nVersion=") + Version + "\r\nDatum=01.08.2026\r\nHinweis=Neue Fächer für 2026/27\r\n" +
           Weiteres;
}

QString mitPasswort(const QString& Adresse)
{
    return QString(Adresse).replace(QStringLiteral("http://"), QStringLiteral("http://nutzer:") + kPasswort + u'@');
}

// The findings of one check, held as copies, so that they remain valid after the presenter and the
// temporary folder of pruefe() are gone.
struct tLauf
{
    tUpdateErgebnis Ergebnis;
    QList<tMeldung> Meldungen;
    // Names of everything in the temporary folder after the check, hidden entries included.
    QStringList TempInhalt;
    // Stays empty if there was no log to open.
    QString Log;
    // Calls that reached the fetcher, counted on the program's side; what arrived at a server is
    // in its own list.
    int Anfragen = 0;
};

// Performs one check in a fresh environment. The default limit of ten seconds is meant not to run
// out; a case about a silent server passes a shorter one.
tLauf pruefe(const QString& Adresse, int ZeitlimitMs = 10000, const tProxyVD& Proxy = {})
{
    // Must be alive before the check starts, because it records the messages without being passed
    // on.
    tSkriptPresenter meldungen;
    // The folder is deleted on return, so its listing and the log have to be read before that.
    QTemporaryDir temp;
    tNetzUpdateAbruf netz;
    netz.ZeitlimitMs = ZeitlimitMs;
    tZaehlenderAbruf abruf(netz);
    tLauf lauf;
    // The braces hold, in order, the address, the temporary folder, the proxy settings and the
    // installed version.
    lauf.Ergebnis = PruefeAufUpdate({Adresse, temp.path() + u'/', Proxy, kInstalliert}, abruf);
    lauf.Meldungen = meldungen.Meldungen();
    // Hidden entries are asked for explicitly, so that a leftover download cannot escape the
    // comparison with the log's name.
    lauf.TempInhalt = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QFile log(QDir(temp.path()).filePath(kUpdateLogDateiname));
    if (log.open(QIODevice::ReadOnly))
        lauf.Log = QString::fromLocal8Bit(log.readAll());
    lauf.Anfragen = abruf.Anfragen;
    return lauf;
}

} // namespace

// Each answer of a server on this machine, with its one message; the
// temporary folder then holds the log alone, which names the address and
// both versions but never the password.
TEST(UpdatePruefung, AntwortenDesServers)
{
    // One MiB, sixteen times the limit of 64 KiB. The rows below capture it by reference, so it
    // has to outlive them.
    const QByteArray muell = QByteArray(1024 * 1024, '\xA7');
    // clang-format off
    struct tFall {
        const char* name;
        tTestHttpServer::tAntwort antwort;
        tUpdateErgebnis ergebnis;
        const char* anweisung;
        const char* inhaltOderDetail; // content of a notice, part of the detail of a failure
        const char* verfuegbar;       // in the log
    };
    const tFall faelle[] = {
        {"neuere Version", [](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "200 OK", beschreibung("2.1")); },
         tUpdateErgebnis::NeueVersion, "Neue Programmversion verfügbar",
         "Installierte Version: 2.0.5.0\rVerfügbare Version: 2.1\r\rNeue Fächer für 2026/27\r\r"
         "Die Aktualisierung erfolgt über die Paketverwaltung des Systems.", "2.1"},
        {"dieselbe Version", [](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "200 OK", beschreibung("2.0.5")); },
         tUpdateErgebnis::KeineNeueVersion, "Keine neue Programmversion verfügbar",
         "Installierte Version: 2.0.5.0\rVerfügbare Version: 2.0.5", "2.0.5"},
        {"ältere Version", [](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "200 OK", beschreibung("2.0.4.99")); },
         tUpdateErgebnis::KeineNeueVersion, "Keine neue Programmversion verfügbar",
         "Installierte Version: 2.0.5.0\rVerfügbare Version: 2.0.4.99", "2.0.4.99"},
        {"Version mit zweistelligem Teil", [](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "200 OK", beschreibung("2.0.10")); },
         tUpdateErgebnis::NeueVersion, "Neue Programmversion verfügbar", "Verfügbare Version: 2.0.10", "2.0.10"},
        {"fehlerhafte Datei", [](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "200 OK", "<html>Wartungsarbeiten</html>"); },
         tUpdateErgebnis::Fehler, nullptr, "keinen Abschnitt [QZ4]", nullptr},
        {"Version keine Zahl", [](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "200 OK", beschreibung("2.x")); },
         tUpdateErgebnis::Fehler, nullptr, "keine gültige Versionsnummer", nullptr},
        {"1 MB Müll mit Länge", [&muell](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "200 OK", muell); },
         tUpdateErgebnis::Fehler, nullptr, "größer als 64 KiB", nullptr},
        {"1 MB Müll ohne Länge", [&muell](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "200 OK", muell, {}, false); },
         tUpdateErgebnis::Fehler, nullptr, "größer als 64 KiB", nullptr},
        {"Server antwortet nie", [](QTcpSocket&, const QByteArray&) {},
         tUpdateErgebnis::Fehler, nullptr, "nicht innerhalb von 0,5 Sekunden geantwortet", nullptr},
        {"Datei fehlt", [](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "404 Not Found", "fehlt"); },
         tUpdateErgebnis::Fehler, nullptr, "HTTP-Status 404", nullptr},
        {"Weiterleitung auf ftp", [](QTcpSocket& V, const QByteArray&) {
             // The target has another scheme, so the redirect must be refused instead of followed.
             tTestHttpServer::Sende(V, "302 Found", {}, "Location: ftp://127.0.0.1/qz4/qz4_update.inf\r\n"); },
         tUpdateErgebnis::Fehler, nullptr, "Weiterleitung abgelehnt", nullptr},
        {"Weiterleitung auf http im Netz", [](QTcpSocket& V, const QByteArray&) {
             // Plain http is accepted for the test server on this machine, but not as a redirect
             // to another host.
             tTestHttpServer::Sende(V, "301 Moved Permanently", {}, "Location: http://update.example.org/qz4_update.inf\r\n"); },
         tUpdateErgebnis::Fehler, nullptr, "Weiterleitung abgelehnt", nullptr},
    };
    // clang-format on
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new server for each row, so its request list holds the requests of that row alone.
        tTestHttpServer server(f.antwort);
        // A short limit only where it is to run out: a busy test machine may answer slowly.
        const int zeitlimitMs = QByteArrayView(f.name) == "Server antwortet nie" ? 500 : 10000;
        // The password is part of the address asked; without it the checks at the end of the loop
        // would have nothing to find. The limit of 500 ms appears in the expected message as 0,5
        // Sekunden.
        const tLauf lauf = pruefe(mitPasswort(server.Adresse()), zeitlimitMs);
        EXPECT_EQ(lauf.Ergebnis, f.ergebnis);
        // Exactly one request, also for failures and redirects: nothing is retried. The assertion
        // also guards first() below.
        ASSERT_EQ(server.Anfragen().size(), 1);
        // The program appends the path of the description file to the configured address.
        EXPECT_TRUE(server.Anfragen().first().startsWith("GET /qz4/qz4_update.inf HTTP/1.1\r\n"));
        ASSERT_EQ(lauf.Meldungen.size(), 1);
        const tMeldung& m = lauf.Meldungen.first();
        EXPECT_EQ(m.Titel, "Update");
        if (f.ergebnis == tUpdateErgebnis::Fehler) {
            EXPECT_EQ(m.Anweisung, kFehler);
            EXPECT_EQ(m.Icon, miFehler);
            // The cause has to appear both in the message and in the log, so that a failure can be
            // understood from either.
            EXPECT_TRUE(m.Details.contains(QString::fromUtf8(f.inhaltOderDetail))) << m.Details.toStdString();
            EXPECT_TRUE(lauf.Log.contains(QString::fromUtf8(f.inhaltOderDetail))) << lauf.Log.toStdString();
        } else {
            EXPECT_EQ(m.Anweisung, QString::fromUtf8(f.anweisung));
            EXPECT_EQ(m.Icon, miInformation);
            EXPECT_TRUE(m.Inhalt.contains(QString::fromUtf8(f.inhaltOderDetail))) << m.Inhalt.toStdString();
            EXPECT_TRUE(lauf.Log.contains(QStringLiteral("verfügbare Version ") + QString::fromUtf8(f.verfuegbar)));
        }
        // The log is the sole entry, so whatever was downloaded has not stayed in the folder.
        EXPECT_EQ(lauf.TempInhalt, QStringList{kUpdateLogDateiname});
        // server.Adresse() carries no user name or password, so this matches when the log shows
        // the address without them.
        EXPECT_TRUE(lauf.Log.contains(server.Adresse() + QStringLiteral("/qz4/qz4_update.inf")))
            << lauf.Log.toStdString();
        EXPECT_TRUE(lauf.Log.contains(QStringLiteral("installierte Version 2.0.5.0")));
        EXPECT_FALSE(lauf.Log.contains(kPasswort)) << lauf.Log.toStdString();
        EXPECT_FALSE(m.Inhalt.contains(kPasswort) || m.Details.contains(kPasswort));
    }
}

// The newer version's page: "Weitere Informationen" opens it, OK does not.
TEST(UpdatePruefung, WeitereInformationenImBrowser)
{
    // One server serves both passes, with the same newer version and the same page; the passes
    // differ in the button chosen.
    tTestHttpServer server([](QTcpSocket& V, const QByteArray&) {
        tTestHttpServer::Sende(V, "200 OK", beschreibung("3.0", "Info=https://example.org/qz4/neu.html\r\n"));
    });
    // ErsteAuswahl is the first button, "Weitere Informationen", and the next number is OK.
    for (const int antwort : {MeldungsErgebnis::ErsteAuswahl, MeldungsErgebnis::ErsteAuswahl + 1}) {
        tSkriptPresenter meldungen;
        meldungen.Antworte(antwort);
        // Like the presenter it is not passed on; it records the addresses that would be opened in
        // a browser.
        tSkriptOeffner browser;
        QTemporaryDir temp;
        tNetzUpdateAbruf netz;
        EXPECT_EQ(PruefeAufUpdate({server.Adresse(), temp.path(), {}, kInstalliert}, netz),
                  tUpdateErgebnis::NeueVersion);
        ASSERT_EQ(meldungen.Meldungen().size(), 1);
        EXPECT_TRUE(meldungen.Letzte().IstAuswahl);
        EXPECT_EQ(meldungen.Letzte().AuswahlButtons, QStringList({"Weitere Informationen", "OK"}));
        // OK is the default, so confirming the message without choosing opens no page.
        EXPECT_EQ(meldungen.Letzte().StandardButton, MeldungsErgebnis::ErsteAuswahl + 1);
        EXPECT_EQ(browser.Geoeffnet.size(), antwort == MeldungsErgebnis::ErsteAuswahl ? 1 : 0);
        if (!browser.Geoeffnet.isEmpty()) {
            EXPECT_EQ(browser.Geoeffnet.first(), QUrl("https://example.org/qz4/neu.html"));
        }
    }
}

// Addresses the program never asks: no request leaves, the failure is said.
TEST(UpdatePruefung, UnsichereAdressenOhneAnfrage)
{
    // In turn: plain http to another machine, another scheme, a local file, and text that is no
    // address at all.
    const char* const adressen[] = {"http://update.example.org", "ftp://127.0.0.1", "file:///etc", "kein Adresse"};
    for (const char* adresse : adressen) {
        SCOPED_TRACE(adresse);
        const tLauf lauf = pruefe(QString::fromUtf8(adresse));
        EXPECT_EQ(lauf.Ergebnis, tUpdateErgebnis::Fehler);
        // Zero calls to the fetcher mean that the address was refused before the network layer was
        // involved.
        EXPECT_EQ(lauf.Anfragen, 0);
        ASSERT_EQ(lauf.Meldungen.size(), 1);
        EXPECT_EQ(lauf.Meldungen.first().Anweisung, kFehler);
        EXPECT_FALSE(lauf.Meldungen.first().Details.isEmpty());
        EXPECT_EQ(lauf.TempInhalt, QStringList{kUpdateLogDateiname});
    }
    // The plain-http address of another machine is refused by the network layer itself too.
    tNetzUpdateAbruf netz;
    // Calls the network layer directly, past the check in PruefeAufUpdate, to show that it has a
    // refusal of its own.
    const tAbrufErgebnis e =
        netz.Hole(QUrl("http://nutzer:" + kPasswort + "@update.example.org/qz4/qz4_update.inf"), {});
    EXPECT_FALSE(e.Ok);
    // Status 0 means that no HTTP answer was received.
    EXPECT_EQ(e.HttpStatus, 0);
    EXPECT_FALSE(e.Fehler.contains(kPasswort));
}

// With "Proxy.ini" read, the request goes through the proxy; its password
// stays out of the log and the message.
TEST(UpdatePruefung, UeberDenProxy)
{
    // The test server plays the proxy. It turns the tunnel down with 403, so the check ends there
    // and no outside host is needed.
    tTestHttpServer proxy([](QTcpSocket& V, const QByteArray&) { tTestHttpServer::Sende(V, "403 Forbidden", {}); });
    tProxyVD p;
    p.UseProxy = true;
    p.ProxyHost = QStringLiteral("127.0.0.1");
    p.ProxyPort = proxy.Port();
    p.ProxyUserID = QStringLiteral("proxynutzer");
    p.ProxyUserPW = QStringLiteral("Proxy-Geheim");
    // The top-level domain .invalid is reserved and never resolves, so the name can reach the
    // proxy but leads nowhere by itself.
    const tLauf lauf = pruefe(QStringLiteral("https://update.example.invalid/"), 10000, p);
    EXPECT_EQ(lauf.Ergebnis, tUpdateErgebnis::Fehler);
    ASSERT_EQ(proxy.Anfragen().size(), 1);
    // For https the client first asks the proxy for a tunnel with CONNECT, naming host and port;
    // 443 is the default port of https.
    EXPECT_TRUE(proxy.Anfragen().first().startsWith("CONNECT update.example.invalid:443 HTTP/1.1\r\n"));
    ASSERT_EQ(lauf.Meldungen.size(), 1);
    EXPECT_FALSE(lauf.Meldungen.first().Details.contains("Proxy-Geheim"));
    EXPECT_FALSE(lauf.Log.contains("Proxy-Geheim"));
    // The configured address ended in a slash, yet the logged one has a single slash before the
    // path.
    EXPECT_TRUE(lauf.Log.contains("https://update.example.invalid/qz4/qz4_update.inf"));

    // A port of -1 makes the settings incomplete; the check then reports this as the cause.
    p.ProxyPort = -1;
    const tLauf ohnePort = pruefe(QStringLiteral("https://update.example.invalid"), 10000, p);
    ASSERT_EQ(ohnePort.Meldungen.size(), 1);
    EXPECT_TRUE(ohnePort.Meldungen.first().Details.contains("Proxy-Einstellungen sind unvollständig"));
}

// "NOUPDATE", central mode or no address: no check is offered.
TEST(UpdatePruefung, NurWennErlaubtUndEingerichtet)
{
    // clang-format off
    struct tFall { const char* name; bool erlaubt; bool zentral; const char* adresse; bool moeglich; };
    // The first row meets every condition, and each further row breaks exactly one of them. An
    // address of blanks counts as none.
    const tFall faelle[] = {
        {"erlaubt mit Adresse", true,  false, "https://update.example.org", true},
        {"NOUPDATE",            false, false, "https://update.example.org", false},
        {"Zentralmodus",        true,  true,  "https://update.example.org", false},
        {"keine Adresse",       true,  false, "  ",                         false},
    };
    // clang-format on
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        tModulStartParameter sp;
        sp.EnableOnlineUpdate = f.erlaubt;
        sp.VarnikzentralModus = f.zentral;
        EXPECT_EQ(IstUpdatePruefungMoeglich(sp, QString::fromUtf8(f.adresse)), f.moeglich);
    }
    // All trailing slashes are cut before the path is added, so two of them do not end up in the
    // result.
    EXPECT_EQ(UpdateInfoAdresse("https://a.example.org/basis//"), "https://a.example.org/basis/qz4/qz4_update.inf");
}
