/*
 * Saves the single analysis into a row of the class table, either the student's own or a newly
 * inserted one. Both commands end in SpeichernAbSchritt2, which checks the right to change grades
 * and hands each version's result to ErgebnisSpeichern. The Modified flags steer the way: they
 * decide whether grades are written, whether the other version is offered too, and whether
 * anything counts as unsaved.
 */
#include "single/EinzelAnalyse.h"

#include "app/messages/Meldung.h"
#include "app/messages/TextEingabe.h"
#include "app/settings/QZ4Dat.h"
#include "classview/KlassenTabelle.h"
#include "engine/PruefOrdnung.h"

// Saving into the class row, the change check before closing.

bool tEinzelAnalyse::ErgebnisSpeichern(int v, bool MitFachdaten)
{
    // The calculator is the carrier for the row: names, grades, forecast and documentation with
    // comment are all put into FPB before the table copies from it.
    const TPrognoseKLWErgebnis& E = FErgebnisse.KLWErgebnisse[v];
    FPB.SetNachname(FErgebnisse.Nachname);
    FPB.SetVorName(FErgebnisse.Vorname);
    LeistungsTextAnwenden(FErgebnisse.sFaecherLeistung, FPB);
    FPB.SetPrognose(E.Prognose);
    FPB.SetPrognoseErgebnis(FuegeKommentarAn(E.PrognoseErgebnis, FKommentar));

    // A student who has no row yet gets one at the end, and its identity is taken before the row
    // is looked up.
    if (FKAZeile == -1 && FModus == amDatei) {
        FKAZeile = FTabelle.ZeileAnfuegen();
        FIdentitaet = IdentitaetDerZeile(FKAZeile);
    }
    const int Zeile = ZeileDesSchuelers();
    if (Zeile < 1) {
        ZeigeKurzMeldung(QStringLiteral("Datensatz wurde nicht gespeichert !"), miFehler, MeldungsButton::OK);
        return false;
    }
    FKAZeile = Zeile;
    // The row takes the result under the version it was computed for; the
    // table gets its own version back once it is written.
    FTabelle.WartendePruefOrdID = -1;
    // With the table at version 1 and v = 0, 1 is kept as waiting and the table works under 0 for
    // this write. The value -1 means that nothing waits.
    if (v != FTabelle.AktPruefOrdID()) {
        FTabelle.WartendePruefOrdID = FTabelle.AktPruefOrdID();
        FTabelle.SetzeAktPruefOrdID(v);
    }
    // Leaving here keeps all Modified flags set, so the changes still count as unsaved.
    if (!FTabelle.CopyPrognoseBerechnungToasgKlasse(Zeile, FPB, MitFachdaten))
        return false;
    FIdentitaet = IdentitaetDerZeile(Zeile);
    FKommentarEditiert = false;
    FKommentarModified = false;
    if (MitFachdaten)
        FErgebnisse.sFLModified = false;
    // Only this version is done; the flag of the other one is what SpeichernAbSchritt2 looks at
    // next.
    FErgebnisse.KLWErgebnisse[v].Modified = false;
    return true;
}

bool tEinzelAnalyse::Action_Save(bool VomBenutzer)
{
    if (!SpeichernMoeglich())
        return false;
    // The check for changes applies only when the user asked; other callers save even an unchanged
    // result.
    if (VomBenutzer && !IsPrognoseModified()) {
        ZeigeKurzMeldung(QStringLiteral("Es liegen keine veränderten Prognoseergebnissse vor!"), miInformation,
                         MeldungsButton::OK);
        return false;
    }
    return SpeichernAbSchritt2();
}

bool tEinzelAnalyse::SpeichernAbSchritt2()
{
    const int v = FVersion;
    bool MitFachdaten = false;
    // Grades are written only if they were changed and the user may change them. Without that
    // right, changed grades stop the whole save, since the forecast could rest on grades the row
    // would not contain.
    if (FTabelle.UserDarfNotenAendern) {
        MitFachdaten = FErgebnisse.sFLModified;
    } else if (FErgebnisse.sFLModified) {
        ZeigeMeldung(QStringLiteral("Speichern"), QStringLiteral("Prognoseergebnis wird nicht gespeichert."),
                     QStringLiteral("Prognose beruht u.U. auf einen geänderten Notenbild.\r\rSie sind nicht "
                                    "berechtigt Notenänderungen zu speichern."),
                     miInformation, MeldungsButton::OK);
        return false;
    }
    if (!ErgebnisSpeichern(v, MitFachdaten)) {
        ZeigeKurzMeldung(QStringLiteral("Fehler beim Speichern der Prognoseberechnung!"), miFehler, MeldungsButton::OK);
        return false;
    }
    const int Andere = v == 0 ? 1 : 0;
    const QString Gespeichert =
        QStringLiteral("Prognosedaten auf Basis der ") + PruefOrdText(v, 0) + QStringLiteral(" wurden gespeichert !");
    // The second save passes false because changed grades were already written with the first.
    if (FErgebnisse.KLWErgebnisse[Andere].Modified) {
        if (ZeigeMeldung(QStringLiteral("Prognoseberechnung speichern"), Gespeichert,
                         QStringLiteral("Soll die Prognoseberechnung auf Basis der ") + PruefOrdText(Andere, 0) +
                             QStringLiteral(" auch gespeichert werden?"),
                         miFrage,
                         MeldungsButton::Ja | MeldungsButton::Nein | MeldungsButton::Abbrechen) == MeldungsErgebnis::Ja)
            ErgebnisSpeichern(Andere, false);
    } else {
        ZeigeKurzMeldung(Gespeichert, miInformation, MeldungsButton::OK);
    }
    emit AnzeigeGeaendert();
    return true;
}

bool tEinzelAnalyse::Action_SaveAs()
{
    if (!SpeichernAlsMoeglich())
        return false;
    // The last input is offered again and the new one remembered in the table.
    QString Antwort = FTabelle.NVIns;
    if (!TextEingabe(Antwort, QStringLiteral("Notenbild aufnehmen"), QStringLiteral("Nachname, Vorname:")))
        return false;
    FTabelle.NVIns = Antwort;
    // Without a comma the whole input becomes the surname and the first name stays empty.
    QString Nachname = Antwort.trimmed();
    QString Vorname;
    if (const qsizetype Komma = Antwort.indexOf(u','); Komma >= 0) {
        Nachname = Antwort.left(Komma).trimmed();
        Vorname = Antwort.mid(Komma + 1).trimmed();
    }
    // The new row goes in at the student's present row, or at FKAZeile if none is found.
    const int Vorher = ZeileDesSchuelers();
    const int Zeile = FTabelle.ZeileEinfuegenAn(Vorher >= 1 ? Vorher : FKAZeile);
    if (Zeile < 1)
        return false;
    // The names must be in the row before its identity is read from it.
    FTabelle.SetzeZelleByHeader(Zeile, QStringLiteral("NN"), false, Nachname);
    FTabelle.SetzeZelleByHeader(Zeile, QStringLiteral("VN"), false, Vorname);
    FKAZeile = Zeile;
    FIdentitaet = IdentitaetDerZeile(Zeile);
    FErgebnisse.Nachname = Nachname;
    FErgebnisse.Vorname = Vorname;
    // Marks the grades as changed so that the new row receives them; otherwise SpeichernAbSchritt2
    // would write the forecast without them.
    FErgebnisse.sFLModified = true;
    return SpeichernAbSchritt2();
}

bool tEinzelAnalyse::IsPrognoseModified() const
{
    return FErgebnisse.sFLModified || FErgebnisse.KLWErgebnisse[0].Modified || FErgebnisse.KLWErgebnisse[1].Modified ||
           FKommentarEditiert || FKommentarModified;
}

bool tEinzelAnalyse::CheckPrognoseAenderungen()
{
    const int Antwort =
        ZeigeAuswahl(QStringLiteral("Einzelanalyse"), QStringLiteral("Notenbild/Prognose wurde verändert"),
                     QStringLiteral("Bitte auswählen:"), MeldungsErgebnis::ErsteAuswahl + 1, 2,
                     QStringLiteral("Änderungen verwerfen,Abbrechen"), miFrage);
    // Any answer but the first choice counts as Cancel and leaves the flags alone.
    if (Antwort != MeldungsErgebnis::ErsteAuswahl)
        return false;
    // Discarding resets flags only, here the grid's and the shown version's; the kept data isn't
    // rolled back.
    FGitterVeraendert = false;
    FErgebnisse.KLWErgebnisse[FVersion].Modified = false;
    return true;
}
