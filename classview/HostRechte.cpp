#include "classview/HostRechte.h"

std::unique_ptr<tHostRechte> tHostAnmeldung::Anmelden(TDMQZ4&, tQZ4Dat&, const QString&, const QString&,
                                                      QString& Fehler)
{
    Fehler = QStringLiteral("Die Anmeldung von Varnik-Benutzern steht in dieser Version von QZ4 noch nicht zur "
                            "Verfügung.");
    return nullptr;
}

tAustauschbar<tHostAnmeldung>& HostAnmeldung()
{
    static tHostAnmeldung ohne;
    static tAustauschbar<tHostAnmeldung> anmeldung(ohne);
    return anmeldung;
}
