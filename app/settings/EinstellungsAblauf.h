#pragma once

#include "app/settings/EinstellungsSpeicher.h"

// The moments at which the settings files are read and written together.

enum class tStartArt {
    Normal,  // administrator file, then the hand-over file
    Zentral, // the hand-over file alone
    Offline, // neither
};

// Start: control data reset, then the administrator file and the hand-over file
// as the start kind allows. Returns whether this is the first start (normal
// start without "QZ4.INI").
bool LiesStartEinstellungen(tEinstellungsSpeicher& Speicher, tQZ4Dat& Dat, tStartArt Art);

// First start, after QZ4Admin configured the host access and the settings:
// "QZ4.INI" with that configuration and "G_QZ4.INI". The configuration is kept
// now, before a host user who is no administrator logs in (the end of the
// start-up writes "QZ4.INI" only for administrators).
void SpeichereNachErsteinrichtung(tEinstellungsSpeicher& Speicher, const tQZ4Dat& Dat);

// What the caller must hand to the calculator after the settings dialog.
struct tGeaenderteFachregeln
{
    bool FachErsetzungen = false;
    bool ZusaetzlicheFS = false;
};

// Which of the calculator's subject rules differ between the two records.
tGeaenderteFachregeln GeaenderteFachregeln(const tProgParameter& Neu, const tProgParameter& Vorher);

// Settings dialog confirmed: the user file (with "QZ4.INI" first for
// administrators), "QZ4.INI" when the department settings changed, "G_QZ4.INI"
// when subject replacements or additional foreign languages changed. Vorher is
// the record as it was before the dialog.
tGeaenderteFachregeln SpeichereNachEinstellungsDialog(tEinstellungsSpeicher& Speicher, const tQZ4Dat& Dat,
                                                      const tProgParameter& Vorher);
