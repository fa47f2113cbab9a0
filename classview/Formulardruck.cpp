/*
 * Checks that a class can be printed, has the calculator fill the shared data record, and hands
 * that record to the window.
 */
#include "classview/Formulardruck.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "classview/FensterDienste.h"
#include "classview/KlassenTabelle.h"

bool Action_Formulardruck(tKlassenTabelle& Tabelle, tPrognoseBerechnung& PB, tFensterDienste& Fenster)
{
    if (!Tabelle.FormulardruckMoeglich() || Tabelle.KlasseIstLeer(true))
        return false;
    if (Tabelle.MarkierteZeilen().isEmpty()) {
        ZeigeMeldung(QStringLiteral("Formulardruck"), QStringLiteral("Kein Schüler markiert!"),
                     QStringLiteral("Markieren Sie mindestens einen Schüler."), miInformation, MeldungsButton::OK);
        return false;
    }
    tQZ4Dat& D = Tabelle.Dat();
    Tabelle.PrognoseDatenFuellen(PB);
    // Marked rows alone do not guarantee records: when the filling yields none, the window is not
    // called.
    if (D.dicPrognoseDaten.isEmpty())
        return false;
    Fenster.Formulardruck(D.dicPrognoseDaten, D.Schuljahr, D.Abschnitt);
    return true;
}
