#pragma once

#include "engine/Austauschbar.h"

#include <QString>
#include <QStringList>

// What a file dialog is asked for. Filters are written as the desktop shows
// them: "Dateien im CSV-Format (*.csv)".
struct tDateiDialog
{
    QString Titel; // empty: the desktop's own caption
    QString Pfad;  // proposed file, or the folder to start in
    QStringList Filter;
    QString StandardEndung; // without dot; appended to a name typed without one
    // The caller asks itself before it replaces a file; the dialog does not
    // ask as well, so that the question comes once.
    bool ErsetzenFragtAufrufer = false;
};

// Every file choice of the program goes through the one installed chooser:
// the desktop dialogs, or a scripted chooser in tests. An empty result means
// the user cancelled.
class tDateiAuswahl
{
public:
    virtual ~tDateiAuswahl() = default;
    virtual QString Speichern(const tDateiDialog& Dialog) = 0;
    virtual QString Oeffnen(const tDateiDialog& Dialog) = 0;
};

// The chooser in force; without a desktop every choice is cancelled.
tAustauschbar<tDateiAuswahl>& DateiAuswahl();
