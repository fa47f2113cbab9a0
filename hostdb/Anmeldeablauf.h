#pragma once

#include "hostdb/BenutzerLernabschnitte.h"

#include <functional>

class tAnmeldung;
class TDMQZ4;
struct tModulStartParameter;
struct tQZ4Dat;

// The login steps of the start-up, of the command "Benutzer anmelden" and of
// the host-access configuration, free of widgets; the start-up and the main
// window call them in their order and do the rest (windows, settings files).

// The first login at start-up: as QZ4Admin while the host access is not
// configured or on the first start, with the button "Ohne Varnik". False:
// the program stops.
bool StartAnmeldung(tAnmeldung& Anmeldung, tQZ4Dat& Dat, bool ErsterStart);

// After the database was opened: once a host administrator's login
// authorises the module for a school's Access database. The user logged in
// stays. False: the program stops.
bool AutorisiereZugriff(tAnmeldung& Anmeldung, tQZ4Dat& Dat);

// On the first start QZ4Admin configured the module; he is told so and a
// host user logs in. False: the program stops.
bool NeuanmeldungNachErsteinrichtung(tAnmeldung& Anmeldung, tQZ4Dat& Dat, bool ErsterStart);

// After a host login: the user's periods, the host's current period chosen,
// the list of periods (with its message when empty) and the classes of the
// chosen one. True when that class list is not empty (the commands that load
// a class are enabled then). Nothing without open database or login.
bool LiesBenutzerLernabschnitte(TDMQZ4& DM, tQZ4Dat& Dat);

// The windows of the start-up that belong to other parts of the program.
struct tAnmeldeFenster
{
    // First start: the host-access configuration; false when cancelled (the
    // program stops). The start-up joins the settings window and writing the
    // settings to it.
    std::function<bool()> Ersteinrichtung;
    // The settings window; true when confirmed.
    std::function<bool()> Einstellungen;
    // The command "Varnik-Zugriff" (configure the host access).
    std::function<void()> VarnikZugriff;
};

// The normal start-up's login and database checks in their order: the first
// login, the first start's configuration, a missing access file, opening
// the database (once more after configuring it), the check of a login
// accepted while it was closed, the authorisation, the new login after the
// first start, the user's periods and classes. False: the program stops.
// Offline: the user chose to go on without the host. MitKlassen: the user
// has classes in the chosen period.
bool StartMitAnmeldung(tAnmeldung& Anmeldung, TDMQZ4& DM, tQZ4Dat& Dat, const tModulStartParameter& SP,
                       bool ErsterStart, const tAnmeldeFenster& Fenster, bool& MitKlassen);

// "Varnik-Zugriff" after the configuration was saved: the database opened
// silently with it, the authorisation asked for where needed, and the
// host's current period chosen. False only when the authorisation failed
// (the program stops); an opening that failed changes nothing.
bool NachVarnikZugriff(tAnmeldung& Anmeldung, TDMQZ4& DM, tQZ4Dat& Dat);

// "Lernabschnitt festlegen": the user's choice of a period through the
// selection window. A period other than the chosen one is taken after
// VorWechsel agreed (the unsaved changes offered for saving), and with open
// database its classes are read; none: the user is told.
enum class tAbschnittWahl { Unveraendert, OhneKlassen, MitKlassen };
tAbschnittWahl LernabschnittFestlegen(TDMQZ4& DM, tQZ4Dat& Dat, const tAuswahlFenster& Fenster,
                                      const std::function<bool()>& VorWechsel);

// "Benutzer anmelden": the user logged in so far is kept aside; the login
// window without the offline button. Success rebuilds the user's periods
// and classes for the chosen period; failure restores the previous user.
enum class tNeuanmeldung { Abgebrochen, OhneKlassen, MitKlassen };
tNeuanmeldung BenutzerAnmelden(tAnmeldung& Anmeldung, TDMQZ4& DM, tQZ4Dat& Dat);
