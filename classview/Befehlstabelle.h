#pragma once

#include "app/settings/ProgParameter.h"

#include <QList>
#include <QString>

// The commands of the main window as data: the window builds its actions,
// menus and tool bars from these rows, so caption, hint and shortcut are
// said once. Shortcuts are in Qt's portable key text ("Ctrl+Alt+E").
struct tBefehl
{
    QString Name; // "Action_PrognoseBerechnen"
    QString Beschriftung;
    QString Hinweis;
    QString Tastenkuerzel; // empty: none
};

const QList<tBefehl>& Befehle();
// nullptr for an unknown name.
const tBefehl* BefehlNamens(const QString& Name);

// Copying the selected cells: Ctrl+C belongs to copying, as everywhere else,
// not to closing the file.
inline constexpr char KopierenTastenkuerzel[] = "Ctrl+C";

// An entry of the view or the control menu: it switches one class-view
// setting on and off.
struct tSchalterEintrag
{
    bool& (*Einstellung)(tProgParameter&); // the setting it switches
    QString Beschriftung;
    QString Hinweis;
    QString Tastenkuerzel;
};

const QList<tSchalterEintrag>& AnsichtsMenue();
const QList<tSchalterEintrag>& SteuerungsMenue();
