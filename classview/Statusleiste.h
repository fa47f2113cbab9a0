#pragma once

#include "app/settings/Farbwert.h"
#include "app/settings/ProgModus.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What the status bar of the main window shows, decided without widgets:
// twelve panels, each a short mini-HTML text with its hint and colours.
struct tStatusStand
{
    QDateTime Jetzt;
    // Without a host user every one of them reads "n.d.".
    QString Benutzer = QStringLiteral("n.d.");
    QString Rolle = QStringLiteral("n.d.");
    QString GewaehlterAbschnitt = QStringLiteral("n.d."); // e.g. "2025/26-1"
    QString AktuellerAbschnitt = QStringLiteral("n.d.");  // the host's current period
    // With the host: the hints of the role and the period panels as the login gives them.
    QStringList RolleHinweis;
    QStringList AbschnittHinweis;
    int PruefOrdID = 0;          // version in force
    int StandardPruefOrdID = -1; // the standard version of the shown class
    bool Vergleichsansicht = false;
    bool LeerspaltenAusgeblendet = false;
    bool Bearbeiten = false;
    bool NotenGesperrt = false; // host mode: the host has locked the grades
    QString HostZugriff;        // "Varnik: UDL: …", "--", "Varnikzentral", "n.d."
    tProgModus Modus = amND;
    QString Klasse;     // host class shown
    QString Datei;      // grade file shown
    tFarbwert P05Farbe; // the versions' colours of the settings
    tFarbwert P20Farbe;
};

struct tStatusPanel
{
    QString Text; // mini-HTML
    QString HinweisTitel;
    QStringList HinweisZeilen;
    tFarbwert Schrift;
    tFarbwert Hintergrund;
    bool Unterstrichen = false;
};

inline constexpr int StatusPanelAnzahl = 12;
// The panel that shows the progress of the window's group commands.
inline constexpr int FortschrittsPanel = StatusPanelAnzahl - 2;

// The last panel looks like a link: a click shows this text, its hint.
inline constexpr int HinweisPanel = StatusPanelAnzahl - 1;
QString RechtlicherHinweis();

// Panels whose double click switches something.
enum class tStatusDoppelklick { Nichts, Pruefordnung, Vergleichsansicht, Leerspalten, Bearbeiten };
tStatusDoppelklick StatusDoppelklick(int Panel);

QList<tStatusPanel> StatusPanels(const tStatusStand& Stand);
