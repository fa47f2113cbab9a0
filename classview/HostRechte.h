#pragma once

#include <QString>

// What the logged-in user may do with a host class of the chosen learning
// period: the rights the class loading and the write-back ask. The login
// (users, roles, learning periods) answers them; tests answer them with a
// fixed table.
class tHostRechte
{
public:
    virtual ~tHostRechte() = default;
    virtual bool IstVarnikAdmin() const = 0;
    // Host administrator, class teacher or department head of the class, or head of school.
    virtual bool DarfKlasseSehen(const QString& Klasse) const = 0;
    // Host administrator, class teacher or department head of the class.
    virtual bool DarfPrognoseAendern(const QString& Klasse) const = 0;
    // Host administrator or department head of the class; the host's lock
    // on grades is applied by the caller.
    virtual bool DarfNotenAendern(const QString& Klasse) const = 0;
};

#include "engine/Austauschbar.h"

#include <future>
#include <memory>

class TDMQZ4;
struct tQZ4Dat;

// Logs a host user in on an open host database for the chosen learning
// period of the data record and hands out his rights; nullptr with the
// German reason in Fehler when the login fails. The programs install the
// real one (tVarnikHostAnmeldung); without it no user can log in.
class tHostAnmeldung
{
public:
    virtual ~tHostAnmeldung() = default;
    virtual std::unique_ptr<tHostRechte> Anmelden(TDMQZ4& DM, tQZ4Dat& Dat, const QString& Login,
                                                  const QString& Passwort, QString& Fehler);
    // The same, but the password test may still be running when the rights
    // come back: its outcome arrives in PasswortRichtig (left invalid when
    // the test is done already). Until it says true, nothing may be shown,
    // written or kept for the user. A login failing for another reason after
    // a wrong password reports the wrong password, as Anmelden does.
    virtual std::unique_ptr<tHostRechte> AnmeldenOhneWarten(TDMQZ4& DM, tQZ4Dat& Dat, const QString& Login,
                                                            const QString& Passwort, QString& Fehler,
                                                            std::shared_future<bool>& PasswortRichtig);
};

tAustauschbar<tHostAnmeldung>& HostAnmeldung();
