/*
 * Deletes the marked rows of a grade file, or hands the current row to ZeileLoeschen() when none
 * is marked. Marked rows, even a single one, share one question and a progress display. In another
 * mode, on an empty class or during a running group process it returns 0 and changes nothing.
 */
#include "classview/ZeilenLoeschen.h"

#include "app/messages/Fortschritt.h"
#include "app/messages/Gruppenprozess.h"
#include "app/messages/Meldung.h"
#include "classview/Gruppenzeilen.h"
#include "classview/KlassenTabelle.h"

#include <algorithm>

int ZeilenLoeschen(tKlassenTabelle& Tabelle)
{
    if (Tabelle.Modus() != amDatei || GruppenprozessLaeuft() || Tabelle.KlasseIstLeer(true))
        return 0;
    QList<int> Markiert = Tabelle.MarkierteZeilen();
    if (Markiert.isEmpty())
        return Tabelle.ZeileLoeschen(-1) ? 1 : 0;

    if (ZeigeMeldung(QStringLiteral("Zeilen löschen"), QStringLiteral("Gruppenprozess durchführen?"),
                     QStringLiteral("Sie haben insgesamt ") + QString::number(Markiert.size()) +
                         QStringLiteral(" Datensätze markiert."),
                     miFrage,
                     MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen) != MeldungsErgebnis::Ja)
        return 0;
    // From the last row up, so the rows still to go keep their numbers.
    std::sort(Markiert.begin(), Markiert.end(), std::greater<>());
    const tGruppenprozess Gruppenprozess;
    tFortschrittsAnzeige Anzeige(int(Markiert.size()), QStringLiteral("Lösche Zeilen ..."));
    for (const int R : Markiert) {
        // The label is read before the row goes, since R may name another row afterwards. Marked
        // rows 2, 5 and 7 go as 7, 5, 2.
        Anzeige.Weiter(ZeilenBezeichnung(Tabelle, R));
        Tabelle.ZeileEntfernen(R);
    }
    Tabelle.SetzeVeraendert(true);
    return int(Markiert.size());
}
