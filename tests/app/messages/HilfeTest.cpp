/*
 * Checks what the program hands to the outside: help pages and files to open, programs to start,
 * and the version it shows. A scripted opener records the addresses instead of opening them, and a
 * scripted presenter collects the messages, so each outcome can be read from the two lists.
 */
#include "app/messages/Hilfe.h"
#include "app/messages/UrlOeffner.h"
#include "app/start/ProgrammVersion.h"
#include "app/start/Programmstart.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"
#include "support/SkriptUrlOeffner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void legeAn(const QString& Pfad)
{
    // The folder is made first because opening a file does not create it. The file stays empty;
    // the tests need its existence, not its content.
    QDir().mkpath(QFileInfo(Pfad).path());
    QFile datei(Pfad);
    datei.open(QIODevice::WriteOnly);
}

} // namespace

TEST(ZeigeHilfe, InstallierteSeitenOderOnlineHilfe)
{
    QTemporaryDir ordner;
    const QString hilfe = ordner.filePath("hilfe");
    legeAn(hilfe + "/QZ4/index.html");
    legeAn(hilfe + "/QZ4/Einstellungen.htm");
    legeAn(hilfe + "/QZ4/esa.htm");
    // The capitals in the host are expected back in lower case, as QUrl normalises host names.
    const QString online = QStringLiteral("https://Hilfe.Beispiel.test/module");

    // clang-format off
    struct Fall { const char* name; int modus; QString pfad; QString thema; QUrl erwartet; };
    // Mode 0 prefers the installed pages and goes online when there are none; mode 1 goes online
    // even though pages exist. ESA finds esa.htm by its lower-case name. The topic "../QZ4/esa"
    // would lead to an existing page, yet the index must open.
    const Fall faelle[] = {
        {"Seite des Themas",     0, hilfe, "Einstellungen", QUrl::fromLocalFile(hilfe + "/QZ4/Einstellungen.htm")},
        {"Thema klein geschrieben", 0, hilfe, "ESA",        QUrl::fromLocalFile(hilfe + "/QZ4/esa.htm")},
        {"unbekanntes Thema: Index", 0, hilfe, "MSAQ",      QUrl::fromLocalFile(hilfe + "/QZ4/index.html")},
        {"kein Weg aus dem Ordner", 0, hilfe, "../QZ4/esa", QUrl::fromLocalFile(hilfe + "/QZ4/index.html")},
        {"Browser gewählt",      1, hilfe, "Einstellungen",
            QUrl("https://hilfe.beispiel.test/module/qz4/hilfe/index.html?einstellungen.htm")},
        {"keine Seiten installiert", 0, ordner.filePath("leer"), "RechtlicheGrundlagen",
            QUrl("https://hilfe.beispiel.test/module/qz4/hilfe/index.html?rechtlichegrundlagen.htm")},
    };
    // clang-format on
    tSkriptPresenter skript;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new opener for each case, so exactly one address may be recorded.
        tSkriptOeffner oeffner;
        const tHilfeEinstellungen einstellungen{f.modus, f.pfad, QStringLiteral("QZ4"), online};
        EXPECT_TRUE(ZeigeHilfe(f.thema, einstellungen));
        ASSERT_EQ(oeffner.Geoeffnet.size(), 1);
        EXPECT_EQ(oeffner.Geoeffnet.first(), f.erwartet);
    }
    EXPECT_TRUE(skript.Meldungen().isEmpty());

    tSkriptOeffner oeffner;
    // With the standard address there is no online help to open: the call fails with a notice and
    // opens nothing.
    EXPECT_FALSE(ZeigeHilfe(QStringLiteral("ESA"), {1, hilfe, QStringLiteral("QZ4"), kStandardHilfeAdresse}));
    EXPECT_TRUE(oeffner.Geoeffnet.isEmpty());
    ASSERT_EQ(skript.Meldungen().size(), 1);
    EXPECT_EQ(skript.Letzte().Icon, miInformation);
}

TEST(Programmstart, DateienOeffnenUndFehlerBeimStarten)
{
    tSkriptOeffner oeffner;
    // Blanks around a path are dropped, the one inside "b c.pdf" stays, and the empty parts
    // between semicolons are skipped.
    EXPECT_TRUE(OeffneDateien(QStringLiteral("/tmp/a.pdf; /tmp/b c.pdf;;")));
    EXPECT_EQ(oeffner.Geoeffnet, (QList<QUrl>{QUrl::fromLocalFile("/tmp/a.pdf"), QUrl::fromLocalFile("/tmp/b c.pdf")}));

    tSkriptPresenter skript;
    // Relies on the Unix command true, which ends at once with success.
    EXPECT_TRUE(StarteProgramm(QStringLiteral("true"), {}, true));
    EXPECT_TRUE(skript.Meldungen().isEmpty());
    EXPECT_FALSE(StarteProgramm(QStringLiteral("/gibt/es/nicht"), {QStringLiteral("-x")}, true));
    // Both values of the last argument must report a failed start, hence two messages.
    EXPECT_FALSE(StarteProgramm(QStringLiteral("/gibt/es/nicht"), {}, false));
    ASSERT_EQ(skript.Meldungen().size(), 2);
    EXPECT_EQ(skript.Meldungen().first().Anweisung, QStringLiteral("Fehler beim Starten von /gibt/es/nicht -x"));
    EXPECT_EQ(skript.Letzte().Icon, miFehler);
}

TEST(ProgrammVersion, VierZahlenOderFragezeichen)
{
    // clang-format off
    struct Fall { const char* version; const char* erwartet; };
    // Up to four numbers are filled up with zeros; a fifth number or a part that is no number
    // gives the question mark.
    const Fall faelle[] = {
        {"4.2.1.17", "4.2.1.17"},
        {"0.1",      "0.1.0.0"},
        {"",         "?"},
        {"1.x",      "?"},
        {"1.2.3.4.5", "?"},
    };
    // clang-format on
    for (const Fall& f : faelle)
        EXPECT_EQ(ProgrammVersion(QString::fromUtf8(f.version)), QString::fromUtf8(f.erwartet)) << f.version;
    // The version belongs to the whole process, so it is put back for later tests; a failed EXPECT
    // does not leave the function before that.
    const QString vorher = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.5"));
    EXPECT_EQ(ProgrammVersion(), QStringLiteral("2.0.5.0"));
    QCoreApplication::setApplicationVersion(vorher);
}
