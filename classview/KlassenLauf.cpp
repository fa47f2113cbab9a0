/*
 * Computes forecasts for a set of class rows with a calculator that belongs to the run.
 * PrognoseBerechnen checks whether the command is allowed and picks the rows; BerechneZeilen then
 * claims the group process, prepares the calculator once and takes each row through it and back
 * into the table. Since all rows share that calculator, a row must be loaded before it is computed
 * and written back before the next one is loaded.
 */
#include "classview/KlassenLauf.h"

#include "app/messages/Fortschritt.h"
#include "app/messages/Gruppenprozess.h"
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "classview/Gruppenzeilen.h"
#include "classview/KlassenTabelle.h"
#include "engine/PrognoseBerechnung.h"

#include <QStringList>

tKlassenLauf::tKlassenLauf(tKlassenTabelle& Tabelle) : FTabelle(Tabelle), FPB(std::make_unique<tPrognoseBerechnung>())
{
}

// Defined here because the header only forward-declares tPrognoseBerechnung, and the unique_ptr
// needs the full type to delete it.
tKlassenLauf::~tKlassenLauf() = default;

tKlassenLaufErgebnis tKlassenLauf::PrognoseBerechnen()
{
    if (GruppenprozessLaeuft() || FTabelle.KlasseIstLeer(true))
        return {};
    if (!FTabelle.UserDarfPrognoseAendern) {
        ZeigeMeldung(QStringLiteral("Prognose ändern"), QStringLiteral("Keine Berechtigung!"),
                     QStringLiteral("Sie haben keine Berechtigung die Prognose zu berechnen!"), miInformation,
                     MeldungsButton::OK);
        return {};
    }
    return BerechneZeilen(Gruppenzeilen(FTabelle));
}

tKlassenLaufErgebnis tKlassenLauf::BerechneZeilen(const QList<int>& Zeilen)
{
    // Kept as a named object for the whole run. The check is needed here too, since BerechneZeilen
    // can be called without going through PrognoseBerechnen.
    const tGruppenprozess Gruppenprozess;
    if (!Gruppenprozess.Gestartet())
        return {};
    tKlassenLaufErgebnis Ergebnis;
    Ergebnis.Gelaufen = true;
    RechnerVorbereiten();
    tFortschrittsAnzeige Anzeige(int(Zeilen.size()), QStringLiteral("Berechne Prognosen ..."));
    for (const int R : Zeilen) {
        Anzeige.Weiter(ZeilenBezeichnung(FTabelle, R));
        // Taken before anything is written back. If three rows are computed and one ends up with
        // different cells, Berechnet is 3 and Geaendert is 1.
        const QStringList Vorher = ZeilenInhalt(R);
        HoleZeile(R);
        FPB->BerechnePrognose();
        FTabelle.CopyPrognoseBerechnungToasgKlasse(R, *FPB, false);
        ++Ergebnis.Berechnet;
        if (ZeilenInhalt(R) != Vorher)
            ++Ergebnis.Geaendert;
    }
    return Ergebnis;
}

void tKlassenLauf::HoleZeile(int R)
{
    FTabelle.CopyasgKlasseToPrognoseBerechnung(R, *FPB);
    // Comes after the copy so that the table's values cannot overwrite what the callback adds.
    if (FErgaenzung)
        FErgaenzung(R, *FPB);
}

void tKlassenLauf::RechnerVorbereiten()
{
    tQZ4Dat& Dat = FTabelle.Dat();
    // The version in force has to be in the parameters before SetupPrognoseBerechnung receives
    // them.
    Dat.Parameter.KlassenAnalyse.PruefOrdID = FTabelle.AktPruefOrdID();
    SetupPrognoseBerechnung(Dat.Parameter, *FPB, true, ArbeitsdatenKontext(Dat));
    UebergibFachregeln(Dat.Parameter, *FPB);
    FPB->SetBeratungsMode(FBeratung);
}

QStringList tKlassenLauf::ZeilenInhalt(int R) const
{
    QStringList Inhalt;
    for (int C = 0; C < FTabelle.Spaltenzahl(); ++C)
        Inhalt << FTabelle.Zelle(R, C);
    return Inhalt;
}
