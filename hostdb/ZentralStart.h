#pragma once

#include "hostdb/ZentralAnmeldung.h"

#include <QString>

#include <functional>

class TDMQZ4;
struct tQZ4Dat;
struct tModulStartParameter;

// The user checks of the host's user table the central start needs; the
// login of the users and rights plugs in here. Each returns 0 when the user
// may go on, else sets Fehler.
class tVarnikBenutzerPruefung
{
public:
    virtual ~tVarnikBenutzerPruefung() = default;
    // The user of that login name, without a password check, copied into
    // P's user and access records.
    virtual int CheckVarnikBenutzer(tQZ4Dat& P, const QString& LoginName, QString& Fehler) = 0;
    // The check deferred by a login made while the host database was closed
    // (P.CheckVarnikUser).
    virtual int VerzoegerteBenutzerpruefung(tQZ4Dat& P, QString& Fehler) = 0;
};

// How the central start ended; a stop says why.
struct tZentralStartErgebnis
{
    bool Ok = false;
    QString Grund; // empty on success or when the user cancelled the login
};

// The central branch of the start-up, free of widgets: prepares the access
// record from the start parameters and opens the host database through the
// data module, either as the host's authenticated user or after the central
// login dialog (AnmeldeDialog, which opens the database itself). The host's
// "already authenticated" marker is used only together with a connection
// string the host handed over; without one the library checks the user.
tZentralStartErgebnis ZentralStart(tQZ4Dat& P, TDMQZ4& DM, tModulStartParameter& SP, const tZentralKontext& K,
                                   tVarnikBenutzerPruefung& Pruefung, const std::function<bool()>& AnmeldeDialog);
