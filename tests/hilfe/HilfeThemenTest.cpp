// Every help topic the program can ask for has a page of its own. The topics
// are read from the source tree, so a window added later is checked without
// touching this test: the literal topics on the lines that show help
// (ZeigeHilfe, ...Hilfethema..., ...HilfeThema...), the literals inside the
// functions that pick a topic (...Hilfethema...(...) { ... }), and the link
// targets the documentation writes (DokuLink), which open the topic of their
// name.
#include "app/messages/Hilfe.h"
#include "app/messages/HilfeSeiten.h"
#include "engine/DokuRichText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <iostream>

#include <gtest/gtest.h>

namespace {

const QString kQuellen = QStringLiteral(QZ4_SOURCE_DIR);
const QString kHilfe = QStringLiteral(QZ4_SOURCE_DIR "/hilfe");

// Where the help calls of the program live: its source folders, not the
// tests, tools or generated trees.
bool IstProgrammquelle(const QString& Relativ)
{
    static const QStringList ausgenommen = {QStringLiteral("build"),  QStringLiteral("tests"), QStringLiteral("fuzz"),
                                            QStringLiteral("bench"),  QStringLiteral("tools"), QStringLiteral("."),
                                            QStringLiteral("debian"), QStringLiteral("hilfe"), QStringLiteral("docs")};
    const QString erster = Relativ.section(QLatin1Char('/'), 0, 0);
    for (const QString& a : ausgenommen)
        if (erster.startsWith(a))
            return false;
    // The help facility itself names no topic.
    return !Relativ.startsWith(QLatin1String("app/messages/Hilfe"));
}

struct tFundstelle
{
    QString Thema;
    QString Ort; // file:line, for the message
};

QList<tFundstelle> ThemenDerQuellen()
{
    static const QRegularExpression markierung(QStringLiteral("ZeigeHilfe|Hilfethema|HilfeThema|HelpID"));
    static const QRegularExpression themenfunktion(QStringLiteral("^\\S.*\\b\\w*Hilfethema\\w*\\s*\\([^;]*$"));
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z0-9_\\-]{2,80})\""));
    static const QRegularExpression verweis(QStringLiteral("DokuLink\\(QStringLiteral\\(\"([A-Za-z0-9_\\-]+)\"\\)"));
    static const QStringList abschluesse = {QStringLiteral("ESA"), QStringLiteral("EESA"), QStringLiteral("MSA"),
                                            QStringLiteral("MSAQ")};
    QList<tFundstelle> themen;
    QDirIterator it(kQuellen, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString relativ = QDir(kQuellen).relativeFilePath(pfad);
        if (!IstProgrammquelle(relativ))
            continue;
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'));
        bool inThemenfunktion = false;
        for (qsizetype n = 0; n < zeilen.size(); ++n) {
            const QString& zeile = zeilen[n];
            const QString ort = relativ + QLatin1Char(':') + QString::number(n + 1);
            if (themenfunktion.match(zeile).hasMatch())
                inThemenfunktion = true;
            else if (zeile == QLatin1String("}"))
                inThemenfunktion = false;
            const QRegularExpressionMatch v = verweis.match(zeile);
            if (v.hasMatch()) {
                // A link built from a prefix and the qualification ("Uebersicht_" + Q).
                const QString ziel = v.captured(1);
                if (ziel.endsWith(QLatin1Char('_'))) {
                    for (const QString& q : abschluesse)
                        themen.append({HilfethemaDesVerweises(ziel + q), ort});
                } else {
                    themen.append({HilfethemaDesVerweises(ziel), ort});
                }
                continue;
            }
            if (!inThemenfunktion && !markierung.match(zeile).hasMatch())
                continue;
            for (auto m = literal.globalMatch(zeile); m.hasNext();)
                themen.append({HilfethemaDesVerweises(m.next().captured(1)), ort});
        }
    }
    return themen;
}

QSet<QString> Namen(const QList<tFundstelle>& Fundstellen)
{
    QSet<QString> namen;
    for (const tFundstelle& f : Fundstellen)
        namen.insert(f.Thema);
    return namen;
}

} // namespace

TEST(HilfeThemen, JedesThemaDesProgrammsHatSeineSeite)
{
    const QList<tFundstelle> themen = ThemenDerQuellen();
    // The scan must find what the windows ask for today; an empty scan proves nothing.
    const QSet<QString> bekannt = {"Vorbemerkungen",
                                   "RechtlicheGrundlagen",
                                   "ESA",
                                   "EESA",
                                   "MSA",
                                   "MSAQ",
                                   "Vierte_Verordnung_KLW-S1",
                                   "Programm-Update",
                                   "Varnik-Zugriff_Benutzerdaten",
                                   "Uebersicht_ESA",
                                   "Uebersicht_EESA",
                                   "Uebersicht_MSA",
                                   "Uebersicht_MSAQ"};
    const QSet<QString> gefunden = Namen(themen);
    for (const QString& b : bekannt)
        EXPECT_TRUE(gefunden.contains(b)) << "nicht gefunden: " << b.toStdString();

    const QUrl inhalt = HilfeSeiteFuer(QString(), kHilfe);
    ASSERT_TRUE(inhalt.isLocalFile()) << "keine Startseite in " << kHilfe.toStdString();
    for (const tFundstelle& f : themen) {
        const QUrl seite = HilfeSeiteFuer(f.Thema, kHilfe);
        EXPECT_NE(seite, inhalt) << f.Ort.toStdString() << ": Thema \"" << f.Thema.toStdString()
                                 << "\" hat keine Seite " << f.Thema.toStdString() << ".htm in hilfe/";
        EXPECT_TRUE(QFileInfo(seite.toLocalFile()).isFile()) << f.Thema.toStdString();
    }
    std::cout << "Hilfethemen im Programm: "
              << QStringList(gefunden.cbegin(), gefunden.cend()).join(u", ").toStdString() << std::endl;
}

// Topics of windows whose code is built apart from this tree: their pages are
// there before the windows arrive.
TEST(HilfeThemen, SeitenDerAngekuendigtenFenster)
{
    for (const char* thema :
         {"Einstellungen", "Symbole", "Prognoseuebersicht", "Notenuebersicht", "Berichtsdruck", "Texteditor",
          "Einzelanalyse", "Hauptfenster", "Notendateien", "Stapelprogramm", "Vorlagen"}) {
        const QUrl seite = HilfeSeiteFuer(QString::fromLatin1(thema), kHilfe);
        EXPECT_TRUE(seite.toLocalFile().endsWith(QString::fromLatin1(thema) + QStringLiteral(".htm"))) << thema;
    }
}

// Every page: a title, links only to pages of the folder, nothing remote and no script.
TEST(HilfeThemen, SeitenVerweisenNurAufVorhandeneSeiten)
{
    static const QRegularExpression verweis(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                            QRegularExpression::CaseInsensitiveOption);
    const tHilfeSeiten seiten(kHilfe);
    ASSERT_GE(seiten.Seiten().size(), 20);
    for (const tHilfeSeite& s : seiten.Seiten()) {
        SCOPED_TRACE(s.Datei.toStdString());
        EXPECT_NE(s.Titel, s.Datei) << "ohne <title>";
        QFile datei(QDir(kHilfe).filePath(s.Datei));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(datei.readAll());
        EXPECT_FALSE(html.contains(QLatin1String("<script"), Qt::CaseInsensitive));
        for (auto m = verweis.globalMatch(html); m.hasNext();) {
            const QString ziel = m.next().captured(1).section(QLatin1Char('#'), 0, 0);
            EXPECT_FALSE(ziel.contains(QLatin1Char(':')) || ziel.contains(QLatin1Char('/'))) << ziel.toStdString();
            EXPECT_TRUE(QFileInfo(QDir(kHilfe).filePath(ziel)).isFile()) << ziel.toStdString();
        }
    }
    // The contents page lists every page.
    QSet<QString> imInhalt;
    for (const tHilfeEintrag& e : seiten.Inhalt())
        imInhalt.insert(e.Datei);
    for (const tHilfeSeite& s : seiten.Seiten())
        if (s.Datei != QLatin1String(kHilfeStartseite)) {
            EXPECT_TRUE(imInhalt.contains(s.Datei)) << "nicht im Inhalt: " << s.Datei.toStdString();
        }
}
