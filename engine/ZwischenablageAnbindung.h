#pragma once

#include <QString>

// What the JSON export of one student needs from the desktop: the clipboard,
// and the message that confirms the copy. The engine knows no widgets; the
// desktop program installs its implementation at start-up (tests install a
// recording one). Without one, nothing can be copied.
class tZwischenablageAnbindung
{
public:
    virtual ~tZwischenablageAnbindung() = default;

    // Clears the clipboard and puts the text on it; false if the clipboard refused.
    virtual bool SetzeText(const QString& Text) = 0;
    // Shows an information message (OK button) with this text.
    virtual void ZeigeInformation(const QString& Text) = 0;
};

// Installs the implementation for all following exports; nullptr removes it.
// The caller keeps ownership.
void SetzeZwischenablageAnbindung(tZwischenablageAnbindung* Anbindung);
tZwischenablageAnbindung* AktuelleZwischenablageAnbindung();
