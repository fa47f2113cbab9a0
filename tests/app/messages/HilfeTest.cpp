#include "app/messages/Hilfe.h"
#include "app/messages/HilfeSeiten.h"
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
    QDir().mkpath(QFileInfo(Pfad).path());
    QFile datei(Pfad);
    datei.open(QIODevice::WriteOnly);
}

} // namespace

namespace {

// Records the pages the help window would have shown.
class tSkriptHilfe : public tHilfeAnzeige
{
public:
    bool Zeige(const QUrl& Seite, const QString& Ordner) override
    {
        Gezeigt.append(Seite);
        Ordner_ = Ordner;
        return true;
    }
    QList<QUrl> Gezeigt;
    QString Ordner_;

private:
    tEingesetzt<tHilfeAnzeige> m_eingesetzt{HilfeAnzeige(), *this};
};

} // namespace

// The help window for HelpModus 0, the browser for 1, the same local page
// either way; a topic without a page shows the contents; the online help only
// without pages.
TEST(ZeigeHilfe, HilfefensterBrowserOderOnlineHilfe)
{
    QTemporaryDir ordner;
    const QString hilfe = ordner.filePath("hilfe");
    legeAn(hilfe + "/index.html");
    legeAn(hilfe + "/Einstellungen.htm");
    legeAn(hilfe + "/esa.htm");
    legeAn(ordner.filePath("geheim.htm"));
    const QString online = QStringLiteral("https://Hilfe.Beispiel.test/module");
    const QUrl index = QUrl::fromLocalFile(hilfe + "/index.html");

    // clang-format off
    struct Fall { const char* name; int modus; QString pfad; QString thema; QUrl erwartet; bool imFenster; };
    const Fall faelle[] = {
        {"Seite des Themas",         0, hilfe, "Einstellungen", QUrl::fromLocalFile(hilfe + "/Einstellungen.htm"), true},
        {"Thema klein geschrieben",  0, hilfe, "ESA",           QUrl::fromLocalFile(hilfe + "/esa.htm"),           true},
        {"unbekanntes Thema: Inhalt",0, hilfe, "MSAQ",          index,                                             true},
        {"leeres Thema: Inhalt",     0, hilfe, "",              index,                                             true},
        {"kein Weg aus dem Ordner",  0, hilfe, "../geheim",     index,                                             true},
        {"Browser gewählt",          1, hilfe, "Einstellungen", QUrl::fromLocalFile(hilfe + "/Einstellungen.htm"), false},
        {"Browser, ohne Seite",      1, hilfe, "MSAQ",          index,                                             false},
        {"keine Seiten installiert", 0, ordner.filePath("leer"), "RechtlicheGrundlagen",
            QUrl("https://hilfe.beispiel.test/module/qz4/hilfe/index.html?rechtlichegrundlagen.htm"), false},
    };
    // clang-format on
    tSkriptPresenter skript;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tSkriptOeffner oeffner;
        tSkriptHilfe fenster;
        const tHilfeEinstellungen einstellungen{f.modus, f.pfad, QStringLiteral("QZ4"), online};
        EXPECT_TRUE(ZeigeHilfe(f.thema, einstellungen));
        const QList<QUrl>& gezeigt = f.imFenster ? fenster.Gezeigt : oeffner.Geoeffnet;
        EXPECT_TRUE((f.imFenster ? oeffner.Geoeffnet : fenster.Gezeigt).isEmpty());
        ASSERT_EQ(gezeigt.size(), 1);
        EXPECT_EQ(gezeigt.first(), f.erwartet);
        if (f.imFenster) {
            EXPECT_EQ(fenster.Ordner_, f.pfad);
        }
    }
    EXPECT_TRUE(skript.Meldungen().isEmpty());

    // Without the program's window the local page opens in the browser.
    {
        tSkriptOeffner oeffner;
        EXPECT_TRUE(ZeigeHilfe(QStringLiteral("ESA"), {0, hilfe, QStringLiteral("QZ4"), {}}));
        EXPECT_EQ(oeffner.Geoeffnet, QList<QUrl>{QUrl::fromLocalFile(hilfe + "/esa.htm")});
    }

    tSkriptOeffner oeffner;
    EXPECT_FALSE(
        ZeigeHilfe(QStringLiteral("ESA"), {1, ordner.filePath("leer"), QStringLiteral("QZ4"), kStandardHilfeAdresse}));
    EXPECT_TRUE(oeffner.Geoeffnet.isEmpty());
    ASSERT_EQ(skript.Meldungen().size(), 1);
    EXPECT_EQ(skript.Letzte().Icon, miInformation);
}

TEST(tHilfeSeiten, InhaltUndSuche)
{
    QTemporaryDir ordner;
    const auto schreibe = [&](const QString& Name, const QByteArray& Html) {
        QFile f(ordner.filePath(Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Html);
    };
    schreibe("index.html", "<html><head><title>Inhalt</title></head><body><ul>"
                           "<li><a href=\"MSA.htm\">Mittlerer Schulabschluss</a></li>"
                           "<li><a href=\"ESA.htm\">Erster Schulabschluss</a></li>"
                           "<li><a href=\"fehlt.htm\">gibt es nicht</a></li>"
                           "<li><a href=\"https://example.test/x.htm\">draußen</a></li>"
                           "<li><a href=\"ESA.htm\">noch einmal</a></li></ul></body></html>");
    schreibe("ESA.htm",
             "<html><head><title>ESA &ndash; Erster Schulabschluss</title>"
             "<style>p { color: red }</style></head><body><p>Defizite in F&auml;chern"
             " der Gruppe&nbsp;I: ein Defizit, ein Ausgleich.</p><script>Ausgleich()</script></body></html>");
    schreibe("MSA.htm", "<html><head><title>MSA</title></head><body><p>Ausgleich &amp; Nachprüfung"
                        " &#8211; ein Defizit</p></body></html>");

    const tHilfeSeiten seiten(ordner.path());
    ASSERT_EQ(seiten.Seiten().size(), 3);
    const QList<tHilfeEintrag> inhalt = seiten.Inhalt();
    ASSERT_EQ(inhalt.size(), 2);
    EXPECT_EQ(inhalt[0].Titel, "Mittlerer Schulabschluss");
    EXPECT_EQ(inhalt[0].Datei, "MSA.htm");
    EXPECT_EQ(inhalt[1].Datei, "ESA.htm");

    // clang-format off
    struct Fall { const char* name; const char* begriffe; QStringList dateien; };
    const Fall faelle[] = {
        {"ein Wort, häufigste zuerst", "defizit",            {"ESA.htm", "MSA.htm"}},
        {"Umlaut aus Zeichenverweis",  "Fächern",            {"ESA.htm"}},
        {"alle Wörter verlangt",       "Ausgleich Fächern",  {"ESA.htm"}},
        {"Titel zählt mit",            "Schulabschluss",     {"index.html", "ESA.htm"}},
        {"kein Skript, kein Stil",     "color",              {}},
        {"nichts gesucht",             "  ",                 {}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList dateien;
        for (const tHilfeTreffer& t : seiten.Suche(QString::fromUtf8(f.begriffe)))
            dateien << t.Datei;
        EXPECT_EQ(dateien, f.dateien);
    }
    const QList<tHilfeTreffer> treffer = seiten.Suche("Nachprüfung");
    ASSERT_EQ(treffer.size(), 1);
    EXPECT_EQ(treffer.first().Titel, "MSA");
    EXPECT_EQ(treffer.first().Auszug, "Ausgleich & Nachprüfung – ein Defizit");
    EXPECT_EQ(tHilfeSeiten::SichtbarerText("<p>a<br>b</p>&lt;c&gt;"), "a b <c>");
}

TEST(Programmstart, DateienOeffnenUndFehlerBeimStarten)
{
    tSkriptOeffner oeffner;
    EXPECT_TRUE(OeffneDateien(QStringLiteral("/tmp/a.pdf; /tmp/b c.pdf;;")));
    EXPECT_EQ(oeffner.Geoeffnet, (QList<QUrl>{QUrl::fromLocalFile("/tmp/a.pdf"), QUrl::fromLocalFile("/tmp/b c.pdf")}));

    tSkriptPresenter skript;
    EXPECT_TRUE(StarteProgramm(QStringLiteral("true"), {}, true));
    EXPECT_TRUE(skript.Meldungen().isEmpty());
    EXPECT_FALSE(StarteProgramm(QStringLiteral("/gibt/es/nicht"), {QStringLiteral("-x")}, true));
    EXPECT_FALSE(StarteProgramm(QStringLiteral("/gibt/es/nicht"), {}, false));
    ASSERT_EQ(skript.Meldungen().size(), 2);
    EXPECT_EQ(skript.Meldungen().first().Anweisung, QStringLiteral("Fehler beim Starten von /gibt/es/nicht -x"));
    EXPECT_EQ(skript.Letzte().Icon, miFehler);
}

TEST(ProgrammVersion, VierZahlenOderFragezeichen)
{
    // clang-format off
    struct Fall { const char* version; const char* erwartet; };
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
    const QString vorher = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.5"));
    EXPECT_EQ(ProgrammVersion(), QStringLiteral("2.0.5.0"));
    QCoreApplication::setApplicationVersion(vorher);
}
