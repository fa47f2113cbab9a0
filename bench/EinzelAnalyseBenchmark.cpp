#include "app/files/TrennTextLeser.h"
#include "app/settings/QZ4Dat.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "classview/KlassenTabelle.h"
#include "single/EinzelAnalyse.h"

#include <benchmark/benchmark.h>

#include <memory>

// The single analysis's what-if step as the window runs it: one grade of the
// grid changed, the forecast computed with counselling under the version
// shown, the version switched, computed again, switched back. One iteration
// = one changed grade and both versions computed and shown.

namespace {

struct tAnalyseStand
{
    std::unique_ptr<tQZ4Dat> Dat = std::make_unique<tQZ4Dat>();
    std::unique_ptr<tKlassenTabelle> Tabelle;
    tKeineHostDienste Host;
    std::unique_ptr<tEinzelAnalyse> Analyse;
};

tAnalyseStand& Stand()
{
    static tAnalyseStand S = [] {
        tAnalyseStand N;
        N.Dat->Parameter.Steuerung.AnalyseModus = amDatei;
        N.Dat->Parameter.EinzelAnalyse.BeratungsModus = true;
        N.Tabelle = std::make_unique<tKlassenTabelle>(*N.Dat);
        const tTrennTextErgebnis E = LiesTrennTextAusDatei(QStringLiteral(QZ4_DEMO_DIR "/klasse-10a.qz4l"), u';');
        N.Tabelle->LadeTextTabelle(E.Tabelle);
        N.Tabelle->SpalteEinfuegen(0, QString());
        N.Tabelle->MarkenfelderErgaenzen();
        N.Tabelle->PrognoseSpaltenErgaenzen();
        UebergibFachregeln(N.Dat->Parameter, N.Dat->PrognoseBerechnung);
        N.Analyse = std::make_unique<tEinzelAnalyse>(*N.Dat, *N.Tabelle, N.Host);
        return N;
    }();
    return S;
}

int Zeile(const tEinzelAnalyse& A, const QString& FK)
{
    for (int R = 1; R < A.Zeilenzahl(); ++R)
        if (A.Zelle(R, esKen) == FK)
            return R;
    return -1;
}

void BM_NoteAendernBeideVersionen(benchmark::State& State)
{
    tAnalyseStand& S = Stand();
    const int Schueler = int(State.range(0));
    S.Tabelle->CopyasgKlasseToPrognoseBerechnung(Schueler, S.Dat->PrognoseBerechnung);
    S.Analyse->Oeffnen(amDatei, S.Dat->PrognoseBerechnung, Schueler);
    tEinzelAnalyse& A = *S.Analyse;
    const int M = Zeile(A, QStringLiteral("M"));
    const QString Noten[] = {QStringLiteral("3"), QStringLiteral("5")};
    int i = 0;
    for (auto _ : State) {
        A.ZelleEingeben(M, esNo, Noten[i++ % 2]);
        A.Action_PrognoseBerechnen();
        A.Action_KLWSIEAWechsel();
        A.Action_PrognoseBerechnen();
        A.Action_KLWSIEAWechsel();
        benchmark::DoNotOptimize(A.Ergebnisse().KLWErgebnisse[1].Prognose);
    }
}

} // namespace

// Rows 1 (mostly good grades), 2 (fours, a weak level) and 10 of the demo class.
BENCHMARK(BM_NoteAendernBeideVersionen)->Arg(1)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
