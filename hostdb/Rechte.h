#pragma once

#include <QString>

struct tQZ4Dat;
struct tModulStartParameter;

// The user's rights, from the user record and his entry for the chosen
// learning period. Predicates with Melden show why they refuse.

bool IstOhneVarnikZugriff(const tModulStartParameter& SP, bool Melden);
bool IstQZ4Admin(const tQZ4Dat& Dat, bool Melden);
bool IstVarnikAdmin(const tQZ4Dat& Dat, bool Melden);
bool IstAdmin(const tQZ4Dat& Dat, bool Melden);

// The login name is the abbreviation of the teacher whose surname the school
// names as head (deputy head). Computed once per login. Should two teachers
// share that surname, only the first by ID counts, and the log says so.
bool IstSchulleiter(tQZ4Dat& Dat);
bool IstStvSchulleiter(tQZ4Dat& Dat);

bool IstKlassenleitung(const tQZ4Dat& Dat, const QString& Klasse);
bool IstAbteilungsleitung(const tQZ4Dat& Dat, const QString& Klasse);
bool DarfPrognoseAendern(const tQZ4Dat& Dat, const QString& Klasse);
// Heads and deputy heads see every class they are shown.
bool DarfKlasseSehen(tQZ4Dat& Dat, const QString& Klasse);
// HostKlasseOffen: a class of the host database is shown (its grades may be
// locked by the host).
bool DarfNotenAendern(const tQZ4Dat& Dat, const QString& Klasse, bool HostKlasseOffen);

// Before a class is loaded: refused with its message unless the user may
// see it.
bool PruefeKlassenZugriff(tQZ4Dat& Dat, const QString& Klasse);

// After a class was loaded: what the user may change in it. In the host's
// current learning period the class rights count, in any other only a host
// administrator may change anything; grades the host locked nobody changes.
struct tKlassenRechte
{
    bool NotenAendern = false;
    bool PrognoseAendern = false;
};
tKlassenRechte RechteNachKlassenLaden(const tQZ4Dat& Dat, const QString& Klasse, int GezeigtesJahr,
                                      int GezeigterAbschnitt);
