#include "engine/PrognoseBerechnung.h"

#include "engine/TextAnhaengen.h"

// The course every qualification check shares: start from the grades as they
// were when the calculation began, pre-check them, form the subject groups.

void tPrognoseBerechnung::PruefungEinleiten(tPrognose aPrognose)
{
    // A previous check may have lifted E courses or tried re-examinations.
    InitFGNoten(true);
    SetNPFaecher(aPrognose, QString());
    if (DokuAn()) {
        const QString Q = PrognoseToText(aPrognose);
        DokuUeberschrift(QStringLiteral("Prüfe ") + DokuLink(QStringLiteral("Uebersicht_") + Q, Q) + u':');
    }
}

bool tPrognoseBerechnung::PruefungBeginnen(tPrognose aPrognose)
{
    PruefungEinleiten(aPrognose);
    QString Ergebnis;
    if (!VorpruefungNoten(aPrognose, Ergebnis))
        return false;
    return DokuFaecherGruppen(aPrognose, Ergebnis);
}

bool tPrognoseBerechnung::DokuFaecherGruppen(tPrognose aPrognose, QString& Ergebnis)
{
    DokuAbschnitt(QStringLiteral("1. Fächergruppen:"));
    if (!SetFaecherGruppen(aPrognose, Ergebnis)) {
        if (VollDokuAn())
            DokuListe(Ergebnis);
        else
            // Even the short documentation says why the check stopped.
            ErgebnisZeile(FehlerZeile(QStringLiteral("FG1 und/oder FG2 enthält keine Leistungsdaten")));
        return false;
    }
    // The group lists serve the documentation only.
    if (VollDokuAn()) {
        const QString Umbruch = DokuUmbruch();
        Ergebnis = TextAnhaengen(Ergebnis, DokuFett(QStringLiteral("FG1: ")) + GetFKsAusFG(1, aPrognose, true), Umbruch,
                                 true, true);
        Ergebnis = TextAnhaengen(Ergebnis, DokuFett(QStringLiteral("FG2: ")) + GetFKsAusFG(2, aPrognose, true), Umbruch,
                                 true, true);
        DokuListe(Ergebnis);
    }
    return true;
}
