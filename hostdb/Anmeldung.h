#pragma once

#include "engine/Austauschbar.h"
#include "hostdb/LoginLogik.h"
#include "hostdb/records/Admindaten.h"
#include "hostdb/records/Benutzerdaten.h"

#include <QString>

#include <functional>

class TDMQZ4;
struct tModulStartParameter;
struct tQZ4Dat;

// The login window, like messages behind one replaceable presenter: the
// desktop window, or a scripted one in tests. Without a presenter (the batch
// tool) nobody can log in, and the window counts as cancelled.
class tLoginPresenter
{
public:
    virtual ~tLoginPresenter() = default;
    // Shows the window with the logic's state; the typed name and password
    // are left in the logic.
    virtual tLoginLogik::tErgebnis Zeige(tLoginLogik& Logik) = 0;
};

tAustauschbar<tLoginPresenter>& LoginPresenter();

// Codes of a login attempt beyond those of the host user lookup.
enum tAnmeldeCode : int {
    acQZ4AdminPasswortFalsch = -9,
    acKeineAdminRechte = -8,
    acOhneName = -7,
};

// The text of a failed attempt's code, empty for a code without one.
QString AnmeldefehlerText(int Code);
// The text of a failed check of a login accepted while the database was
// closed: the host lookup's codes, else the code itself.
QString VerzoegerteAnmeldungText(int Code);

// The reserved names: "QZ4Admin" and the three internal users, in any
// letter case.
bool IstInternerBenutzer(const tAdmindaten& Admin, const QString& LoginName);

// The module may work on the school's Access database: other databases need
// no authorisation; the school-owner number was authorised before; or a host
// administrator authorises it now (the number is recorded in Admin).
bool IstAutorisiert(tAdmindaten& Admin, const tBenutzerdaten& U);

// The logins of the program on the global data record, the host database,
// and the start parameters.
class tAnmeldung
{
public:
    tAnmeldung(tQZ4Dat& Dat, TDMQZ4& DM, tModulStartParameter& SP) : m_dat(Dat), m_dm(DM), m_sp(SP) {}

    // The refresh of the main window's commands after a login with refresh.
    void SetzeBefehleAktualisieren(std::function<void()> F) { m_befehleAktualisieren = std::move(F); }
    // Hides the start-up's splash window before the login window opens.
    void SetzeSplashVerbergen(std::function<void()> F) { m_splashVerbergen = std::move(F); }

    // One attempt: QZ4Admin against the administrator password, host users
    // against the host database, or accepted for the check after the
    // database was opened when it is not open yet.
    bool PruefeAnmeldung(const QString& Name, const QString& Passwort, int& Code, bool QZ4AdminModus,
                         bool VarnikAdminModus);

    // The login window with up to five attempts. Closed with "Ohne Varnik"
    // the program runs offline and that counts as success; cancelled, or five
    // failures ("IDENTIFIKATIONSFEHLER - Programmabbruch"), false.
    bool AnmeldeDialog(bool QZ4AdminModus, bool VarnikAdminModus, bool MitOhneVarnik, bool Aktualisieren);

    // The check of a login accepted while the database was closed. True when
    // nothing was to check or the user was found; false after its message:
    // the caller then runs the re-login.
    bool PruefeVerzoegerteAnmeldung();

    // The message of a failed attempt in the login window.
    static void MeldeAnmeldefehler(int Code);

private:
    tQZ4Dat& m_dat;
    TDMQZ4& m_dm;
    tModulStartParameter& m_sp;
    std::function<void()> m_befehleAktualisieren;
    std::function<void()> m_splashVerbergen;
};
