#pragma once

#include <functional>

class tEinstellungsSpeicher;
class tFensterDienste;
class tPrognoseBerechnung;
struct tQZ4Dat;

// What the settings command needs of the main window. Every part is optional.
struct tEinstellungsAnbindung
{
    // The window's geometry and view into the data record, before the user
    // settings are written.
    std::function<void()> FormularMerken;
    // The window follows the new settings: view menus, view, zoom.
    std::function<void()> Anwenden;
    // The save question; false: cancelled. Unbound: go on.
    std::function<bool()> AenderungenSpeichernAbfrage;
    // Ends the program once the save question has been answered, so that
    // closing the window does not ask it again.
    std::function<void()> Stoppen;
};

enum class tEinstellungsErgebnis {
    Abgebrochen, // not opened (a group command runs) or not confirmed
    Uebernommen, // the new settings are in force and written
    Gestoppt,    // and the program stops for the new visual style
};

// "Einstellungen": the settings dialog through the window services; once
// confirmed the settings files are written (Speicher may be missing: then
// nothing is written), the calculator takes changed subject rules and the
// window follows. A new visual style offers to stop the program; stopping
// asks the save question first and is given up when it is cancelled.
tEinstellungsErgebnis Action_ParameterIO(tQZ4Dat& Dat, tFensterDienste& Fenster, tEinstellungsSpeicher* Speicher,
                                         tPrognoseBerechnung& PB, const tEinstellungsAnbindung& Anbindung);
