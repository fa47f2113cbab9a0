/*
 * Shows database errors in a uniform dialog and counts them in an atomic counter for the whole
 * process, which callers can compare before and after a step.
 */
#include "hostdb/DatenbankFehler.h"

#include "app/messages/Meldung.h"

#include <QAtomicInt>

namespace {

QAtomicInt g_fehler;

} // namespace

int AnzahlDatenbankfehler()
{
    return g_fehler.loadRelaxed();
}

void ZeigeFehlermeldung(const QString& Caption, const QString& Fehlertext)
{
    g_fehler.fetchAndAddRelaxed(1);
    ZeigeMeldung(QString(), Caption, QStringLiteral("Fehlermeldung:\r\r") + MeldungsDaten(Fehlertext), miFehler,
                 MeldungsButton::OK);
}
