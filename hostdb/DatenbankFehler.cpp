#include "hostdb/DatenbankFehler.h"

#include "app/messages/Meldung.h"

void ZeigeFehlermeldung(const QString& Caption, const QString& Fehlertext)
{
    ZeigeMeldung(QString(), Caption, QStringLiteral("Fehlermeldung:\r\r") + MeldungsDaten(Fehlertext), miFehler,
                 MeldungsButton::OK);
}
