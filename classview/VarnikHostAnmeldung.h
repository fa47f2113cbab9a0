#pragma once

#include "classview/HostRechte.h"

// The login of a program without the desktop: a host user by name and
// password, in any letter case of the name; the reserved names of the
// module are no host users. His role and classes in the chosen period of the
// data record are read, and he gets his rights for that period.
class tVarnikHostAnmeldung : public tHostAnmeldung
{
public:
    std::unique_ptr<tHostRechte> Anmelden(TDMQZ4& DM, tQZ4Dat& Dat, const QString& Login, const QString& Passwort,
                                          QString& Fehler) override;
    std::unique_ptr<tHostRechte> AnmeldenOhneWarten(TDMQZ4& DM, tQZ4Dat& Dat, const QString& Login,
                                                    const QString& Passwort, QString& Fehler,
                                                    std::shared_future<bool>& PasswortRichtig) override;

private:
    std::unique_ptr<tHostRechte> anmelden(TDMQZ4& DM, tQZ4Dat& Dat, const QString& Login, const QString& Passwort,
                                          QString& Fehler, std::shared_future<bool>* PasswortRichtig);
};
