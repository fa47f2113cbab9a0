/*
 * Answers questions about the working data: the school form, the learning period as text, and the
 * regulation version of a class. The period texts share IstGueltig, so an unusable period reads
 * "n.d." in all of them.
 */
#include "engine/Arbeitsdaten.h"

#include "engine/PruefOrdnung.h"
#include "engine/Schuljahr.h"

namespace {
bool IstGueltig(tLernabschnitt A)
{
    // Both ends belong to the range: years 1900 to 2100, periods 1 to 4.
    return A.Schuljahr >= 1900 && A.Schuljahr <= 2100 && A.Abschnitt >= 1 && A.Abschnitt <= 4;
}

QString AbschnittText(const tArbeitsdaten& Daten, tLernabschnitt A)
{
    if (!IstGueltig(A))
        return QStringLiteral("n.d.");
    return QStringLiteral("Schuljahr: ") + SchuljahrText(A.Schuljahr) + QStringLiteral(", Abschnitt: ") +
           Daten.AbschnittBezeichnung(A.Abschnitt);
}
} // namespace

bool IsSchulformGEGMSK(const tArbeitsdaten& Daten)
{
    const QString Form = Daten.Schulform();
    return Form == u"GE" || Form == u"GM" || Form == u"SK";
}

QString LernabschnittKurzText(const tArbeitsdaten& Daten)
{
    const tLernabschnitt A = Daten.AktuellerLernabschnitt();
    if (!IstGueltig(A))
        return QStringLiteral("n.d.");
    return SchuljahrText(A.Schuljahr) + u'-' + QString::number(A.Abschnitt);
}

QString LernabschnittText(const tArbeitsdaten& Daten)
{
    return AbschnittText(Daten, Daten.AktuellerLernabschnitt());
}

QString GewaehlterLernabschnittText(const tArbeitsdaten& Daten)
{
    return AbschnittText(Daten, Daten.GewaehlterLernabschnitt());
}

int PruefOrdIDFuerKlasse(const tArbeitsdaten& Daten, const QString& Klasse, int Schuljahr)
{
    // Without a class there is nothing to look up, so -1 is returned directly.
    if (Klasse.isEmpty())
        return -1;
    bool IstZahl = false;
    int Jahrgang = Daten.JahrgangDerKlasse(Klasse).trimmed().toInt(&IstZahl);
    // toInt gives 0 for text that is not a number; -1 replaces it, so "EF" is passed on as -1 and
    // " 07 " as 7.
    if (!IstZahl)
        Jahrgang = -1;
    return PruefOrdIDFuerJahrgang(Jahrgang, Schuljahr);
}
