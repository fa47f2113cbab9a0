/*
 * Copies the forecast of a row into its reference column and counts the rows that really changed.
 * Marked rows run as one group process with a progress display and a closing message; without
 * marks a single row is handled silently.
 */
#include "classview/PrognoseReferenz.h"

#include "app/messages/Fortschritt.h"
#include "app/messages/Gruppenprozess.h"
#include "app/messages/Meldung.h"
#include "classview/Gruppenzeilen.h"
#include "classview/KlassenTabelle.h"

namespace {

bool ReferenzUebernehmen(tKlassenTabelle& Tabelle, int R)
{
    // A table without reference column (a host class) has nothing to take.
    if (Tabelle.CbH(QStringLiteral("R"), false) < 0)
        return false;
    const QString Prognose = Tabelle.GetCellByHeader(R, QStringLiteral("P"), false);
    // Equal values end here, so an unchanged row gets no change marker and is not counted.
    if (Tabelle.GetCellByHeader(R, QStringLiteral("R"), false) == Prognose)
        return false;
    Tabelle.SetzeZelleByHeader(R, QStringLiteral("R"), false, Prognose);
    Tabelle.SetzeAenderungsvermerk(QStringLiteral("X"), R, false);
    // Comes after the new reference is stored, so that a refresh reading that cell finds the new
    // value.
    Tabelle.VergleichsspaltenAktualisieren(R);
    return true;
}

} // namespace

int Prognose2Referenz(tKlassenTabelle& Tabelle)
{
    if (GruppenprozessLaeuft())
        return -1;
    const QList<int> Markiert = Tabelle.MarkierteZeilen();
    if (Markiert.isEmpty()) {
        const QList<int> Aktuell = Gruppenzeilen(Tabelle);
        return Aktuell.isEmpty() || !ReferenzUebernehmen(Tabelle, Aktuell.first()) ? 0 : 1;
    }

    int n = 0;
    {
        // Both objects live in this inner block and are destroyed before the closing message
        // opens.
        const tGruppenprozess Gruppenprozess;
        tFortschrittsAnzeige Anzeige(int(Markiert.size()), QStringLiteral("Übertrage Prognosen als Referenzwerte ..."));
        for (const int R : Markiert) {
            Anzeige.Weiter(ZeilenBezeichnung(Tabelle, R));
            if (ReferenzUebernehmen(Tabelle, R))
                ++n;
        }
    }
    ZeigeMeldung(QStringLiteral("Prognose > Referenzwert"),
                 QStringLiteral("Prognosen wurden als Referenzwerte übertragen !"),
                 QString::number(n) + QStringLiteral(" von ") + QString::number(Markiert.size()) + QStringLiteral(" ") +
                     QStringLiteral("Prognosen wurden als Referenzwert gespeichert."),
                 miInformation, MeldungsButton::OK);
    return n;
}
