/*
 * Carries settings and working data into the forecast calculator. ArbeitsdatenKontext copies the
 * needed fields out of the shared record, and SetupPrognoseBerechnung works from that copy, so it
 * can also run with a context built by hand. UebergibFachregeln is a separate step for the subject
 * rules.
 */
#include "app/settings/SetupPrognoseBerechnung.h"

#include "app/settings/Halbjahr.h"
#include "app/settings/QZ4Dat.h"
#include "engine/PrognoseBerechnung.h"

tArbeitsdatenKontext ArbeitsdatenKontext(const tQZ4Dat& Dat)
{
    tArbeitsdatenKontext k;
    k.Modus = Dat.Parameter.Steuerung.AnalyseModus;
    k.Klasse = Dat.Parameter.Steuerung.VarnikKlasse;
    k.ASDJahrgang = Dat.Parameter.Steuerung.ASDJahrgang;
    k.Schuljahr = Dat.Schuljahr;
    k.Abschnitt = Dat.Abschnitt;
    k.AnzahlAbschnitte = Dat.VarnikDaten.AnzahlAbschnitte;
    return k;
}

void SetupPrognoseBerechnung(const tProgParameter& P, tPrognoseBerechnung& PB, bool Klassenanalyse,
                             const tArbeitsdatenKontext& K)
{
    // Clears what an earlier run may have left in the calculator. Outside amVarnik these values
    // stay at -1, except that amDatei supplies the grade level; without the reset, a single
    // analysis could carry on with the previous class.
    PB.SetKlasse(QStringLiteral("-1"));
    PB.SetSchuljahr(-1);
    PB.SetASDJahrgang(QStringLiteral("-1"));
    PB.SetAbschnitt(-1);
    PB.SetHalbjahr(-1);

    PB.SetFullDokuMode(P.Analyse.FullDokuMode);
    PB.SetNPAutoCalcMode(P.Analyse.NPAutoCalcMode);
    PB.SetNPFullDokuMode(P.Analyse.NPFullDokuMode);
    PB.SetLBNotenBerechnen(P.Analyse.LBNotenBerechnen);
    PB.SetPrognoseReihenfolge(P.Analyse.PrognoseReihenfolge);
    PB.SetVorspannAusgeben(P.Analyse.Vorspannausgeben);
    PB.SetHTMLCodierung(true);

    if (Klassenanalyse) {
        PB.SetPruefOrdID(P.KlassenAnalyse.PruefOrdID);
        PB.SetFontSize(P.KlassenAnalyse.AktFontSizeEF);
    } else {
        PB.SetPruefOrdID(P.EinzelAnalyse.PruefOrdID);
        PB.SetBeratungsMode(P.EinzelAnalyse.BeratungsModus);
        PB.SetFontSize(P.EinzelAnalyse.AktFontSizeEF);
    }

    if (K.Modus == amVarnik) {
        PB.SetKlasse(K.Klasse);
        PB.SetASDJahrgang(K.ASDJahrgang);
        PB.SetSchuljahr(K.Schuljahr);
        PB.SetAbschnitt(K.Abschnitt);
        PB.SetHalbjahr(HalbjahrAusAbschnitt(K.AnzahlAbschnitte, K.Abschnitt));
    } else if (K.Modus == amDatei) {
        PB.SetASDJahrgang(K.ASDJahrgang);
    }
}

void UebergibFachregeln(const tProgParameter& P, tPrognoseBerechnung& PB,
                        const std::optional<QStringList>& KatalogFremdsprachen)
{
    PB.SetFachersetzungen(P.FachErsetzungen);
    PB.SetZusaetzlicheFS(P.ZusaetzlicheFS);
    // Comes after SetZusaetzlicheFS because it extends that list. The standard languages apply
    // only when no catalogue is passed; an empty catalogue adds an empty list.
    PB.ErgaenzeZusaetzlicheFS(KatalogFremdsprachen.value_or(tPrognoseBerechnung::StandardZusaetzlicheFS()));
}
