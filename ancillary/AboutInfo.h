#pragma once

#include <QString>
#include <QStringList>

struct tQZ4Dat;
struct tModulStartParameter;
struct tHerstellerAngaben;

// Everything the about window's information pane shows, as plain values: the
// pane is built from this alone, so it can be checked line by line.
struct tAboutEingaben
{
    QString HerstellerName;
    QStringList HerstellerAdresse;
    QString HerstellerWebadresse;
    QString Version;       // four-part version
    QString Programmdatum; // the same text as in the splash window
    QString ExePath;
    QString Schulpath;
    QString ReportsPath;
    QString VorlagenPath;
    QString ArchivPath;
    QString HelpPath;
    bool ProxyGelesen = false; // "Proxy.ini" was read
    bool Zentralmodus = false;
    bool NotenGesperrt = false;
    bool ErweiterteNoten = false;

    enum class tBenutzer { Keiner, QZ4Admin, Varnik };
    tBenutzer Benutzer = tBenutzer::Keiner;
    QString BenutzerBeschreibung; // host user: name and login
    QString RechteBeschreibung;   // host user: role and what it allows in the chosen period
};

// The pane's lines, in order.
QStringList AboutZeilen(const tAboutEingaben& E);

// The values of this run.
tAboutEingaben AboutEingabenAus(const tQZ4Dat& Dat, const tModulStartParameter& SP,
                                const tHerstellerAngaben& Hersteller, const QString& Version,
                                const QString& Programmdatum);
