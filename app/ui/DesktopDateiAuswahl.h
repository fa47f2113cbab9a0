#pragma once

#include "app/messages/DateiAuswahl.h"

// The file dialogs of the desktop, over the active window; a save dialog
// asks before it replaces a file.
class tDesktopDateiAuswahl : public tDateiAuswahl
{
public:
    QString Speichern(const tDateiDialog& Dialog) override;
    QString Oeffnen(const tDateiDialog& Dialog) override;
};
