#pragma once

#include "engine/Austauschbar.h"

#include <QString>

// The two password questions of the program. Like messages they go through
// one replaceable presenter: the desktop dialogs, or a scripted one in tests.
// Without a presenter (the batch tool) nobody can answer, and every question
// counts as cancelled.
class tPasswortPresenter
{
public:
    virtual ~tPasswortPresenter() = default;

    // Prompt for the password of an existing file.
    virtual bool Eingabe(QString& Passwort, const QString& Beschriftung) = 0;

    // Choosing a new password.
    virtual bool Aendern(QString& NeuesPasswort, const QString& AltesPasswort, const QString& Fenstertitel,
                         const QString& BeschriftungAlt, bool MitPruefung) = 0;
};

// The presenter in force; without one every question counts as cancelled.
tAustauschbar<tPasswortPresenter>& PasswortPresenter();

// True when the user confirmed; Passwort is then the text entered, also when
// it is empty. An empty Beschriftung shows "Passwort eingeben:".
bool PasswortEingabe(QString& Passwort, const QString& Beschriftung = QString());

// True when the user saved; NeuesPasswort is then the new password. With an
// old password it must be entered again first; MitPruefung enforces the
// password rules and shows the quality bar.
bool PasswortAendern(QString& NeuesPasswort, const QString& AltesPasswort, const QString& Fenstertitel,
                     const QString& BeschriftungAlt, bool MitPruefung);
