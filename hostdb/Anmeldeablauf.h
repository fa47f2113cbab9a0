#pragma once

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

// "Benutzer anmelden": the user logged in so far is kept aside; the login
// window without the offline button. Success rebuilds the user's periods
// and classes for the chosen period; failure restores the previous user.
enum class tNeuanmeldung { Abgebrochen, OhneKlassen, MitKlassen };
tNeuanmeldung BenutzerAnmelden(tAnmeldung& Anmeldung, TDMQZ4& DM, tQZ4Dat& Dat);
