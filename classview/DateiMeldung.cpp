/*
 * Turns the result of a file operation into a bool that commands can test directly, reporting a
 * failure on the way.
 */
#include "classview/DateiMeldung.h"

#include "app/messages/Meldung.h"

bool ErfolgOderMeldung(const tDateiErgebnis& Ergebnis, const QString& Titel)
{
    if (Ergebnis)
        return true;
    ZeigeMeldung(Ergebnis.TitelOder(Titel), Ergebnis.Anweisung, Ergebnis.Inhalt, miFehler, MeldungsButton::OK);
    return false;
}
