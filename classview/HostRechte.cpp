/*
 * Fallback login: it refuses each user with a German message and hands out no rights.
 * AnmeldenOhneWarten goes through the virtual Anmelden, so a subclass overriding only that one
 * serves both calls.
 */
#include "classview/HostRechte.h"

std::unique_ptr<tHostRechte> tHostAnmeldung::Anmelden(TDMQZ4&, tQZ4Dat&, const QString&, const QString&,
                                                      QString& Fehler)
{
    Fehler = QStringLiteral("Die Anmeldung von Varnik-Benutzern steht in dieser Version von QZ4 noch nicht zur "
                            "Verfügung.");
    return nullptr;
}

std::unique_ptr<tHostRechte> tHostAnmeldung::AnmeldenOhneWarten(TDMQZ4& DM, tQZ4Dat& Dat, const QString& Login,
                                                                const QString& Passwort, QString& Fehler,
                                                                std::shared_future<bool>& PasswortRichtig)
{
    // Drops a future left over from an earlier call, so that nobody waits on a stale outcome.
    PasswortRichtig = {};
    return Anmelden(DM, Dat, Login, Passwort, Fehler);
}

tAustauschbar<tHostAnmeldung>& HostAnmeldung()
{
    static tHostAnmeldung ohne;
    static tAustauschbar<tHostAnmeldung> anmeldung(ohne);
    return anmeldung;
}
