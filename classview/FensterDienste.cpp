#include "classview/FensterDienste.h"

#include "app/messages/Meldung.h"

// Fenster becomes the subject of the German sentence, so it needs its article and must be singular
// to agree with "steht", as in "Der Formulardruck steht ...".
void MeldeFehlendesFenster(const QString& Fenster)
{
    ZeigeKurzMeldung(QStringLiteral("%1 steht in dieser Version von QZ4 noch nicht zur Verfügung.").arg(Fenster),
                     miInformation, MeldungsButton::OK);
}

void tFensterDienste::ErgebnisTextZeigen(const QString&)
{
    MeldeFehlendesFenster(QStringLiteral("Der Text-Editor"));
}

void tFehlendeFensterDienste::PrognosenUebersicht(const tProgKlassenStat&, const QStringList&)
{
    MeldeFehlendesFenster(QStringLiteral("Die Übersicht der Prognosen"));
}

bool tFehlendeFensterDienste::Einstellungen()
{
    MeldeFehlendesFenster(QStringLiteral("Das Fenster „Einstellungen“"));
    // False means not confirmed, so the caller has no new settings to apply.
    return false;
}

void tFehlendeFensterDienste::ModulInfo()
{
    MeldeFehlendesFenster(QStringLiteral("Das Fenster „Informationen“"));
}

void tFehlendeFensterDienste::UpdatePruefen()
{
    MeldeFehlendesFenster(QStringLiteral("Die Prüfung auf eine neue Version"));
}

void tFehlendeFensterDienste::Formulardruck(const tPrognoseDatenListe&, int, int)
{
    MeldeFehlendesFenster(QStringLiteral("Der Formulardruck"));
}

void tFehlendeFensterDienste::Einzelanalyse(int)
{
    MeldeFehlendesFenster(QStringLiteral("Die Einzelanalyse"));
}
