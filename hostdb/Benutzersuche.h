#pragma once

#include "hostdb/records/Admindaten.h"
#include "hostdb/records/Benutzerdaten.h"

#include <QString>

#include <future>

class TDMQZ4;
struct tProgParameter;

// Result codes of the host user lookup.
enum tBenutzerCode : int {
    bcGefunden = 0,
    bcUnbekannt = -1,
    bcPasswortFalsch = -2,
    bcNichtGeoeffnet = -3,
    bcAbfragefehler = -4,
    bcOhneName = -9,
};

// Looks the user up in the host's table "Users" (the login name compared in
// any letter case) and, unless CheckPW is false, tests the password. Found:
// the user record is filled, host administrators get "alle" as department
// classes, other users the classes of the departments they lead; with Copy
// the access record's central user takes name and password. The record
// keeps no password: it is held only where it is still needed (the central
// user with Copy). Admin carries the legacy password mask.
// With PasswortSpaeter the password test is not waited for: it runs on a
// thread of its own, its outcome in *PasswortSpaeter, and the user is read
// as if it had passed. The caller must not act for him before it has.
int CheckVarnikBenutzer(TDMQZ4& DM, const tProgParameter& Parameter, const tAdmindaten& Admin, bool Copy,
                        const QString& LoginName, const QString& Passwort, bool CheckPW, tVarnikZugriff& A,
                        tBenutzerdaten& U, const QString& Trenner, std::shared_future<bool>* PasswortSpaeter = nullptr);

// Host administrator: login name "ADMIN", group 1, or the privilege "$".
bool IstVarnikAdministrator(const QString& LoginName, const QString& UserGroups, const QString& Privileges);

// The classes of the visible departments the user leads, each preceded and
// followed by Trenner (";5a;5b;"), empty when none.
void GetAbteilungsKlassen(TDMQZ4& DM, const tProgParameter& Parameter, const QString& LoginName, const QString& Trenner,
                          QString& Klassen);

// The user leads department D: not when D is ignored (setting IgnoALs), the
// leader text names him, or the setting PMALs adds him to D.
bool IstAbteilungsleiter(const tProgParameter& Parameter, const QString& LoginName, const QString& D,
                         const QString& Leiter);
