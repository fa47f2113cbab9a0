/*
 * Builds an artificial grade history and a subject order once, then times how long a new grid
 * takes to lay them out and to compute one cross section and one longitudinal section.
 */
#include "overviews/Leistungsdatenuebersicht.h"

#include <benchmark/benchmark.h>

// The grade overview's grid at its largest: forty learning periods of thirty
// subjects each, built and then read as both charts read it.

namespace {

tSchuelerLeistungsdaten VolleHistorie()
{
    tSchuelerLeistungsdaten h;
    h.Jahrgang = 10;
    for (int p = 0; p < 40; ++p) {
        taSLeistungsDaten la;
        // Two periods share a year: p = 0 and 1 give 2005/1 and 2005/2, p = 39 gives 2024/2.
        la.Jahr = 2005 + p / 2;
        la.Abschnitt = 1 + p % 2;
        la.Klasse = QStringLiteral("10a");
        la.FS_G = QStringLiteral("12");
        la.FS_U = QStringLiteral("2");
        for (int f = 0; f < 30; ++f) {
            taNote n;
            n.Fach = QStringLiteral("F%1").arg(f);
            // Shifts the grades by one per period within 1 to 6: subject 5 has 6 in the first
            // period and 1 in the second.
            n.Note = QString::number(1 + (p + f) % 6);
            n.Kurs = QStringLiteral("K-%1").arg(f);
            n.FL = QStringLiteral("ABC");
            la.Noten << n;
        }
        h.LD << la;
    }
    return h;
}

void BM_LDGitterBauen(benchmark::State& State)
{
    const tSchuelerLeistungsdaten h = VolleHistorie();
    tLDGitterVorgaben v;
    v.AbschnittsBez = {QStringLiteral("1. Halbjahr"), QStringLiteral("2. Halbjahr"), {}, {}};
    // Lists the subjects from F29 down to F0, the reverse of their order in the history.
    for (int f = 29; f >= 0; --f)
        v.FaecherSortierung += QStringLiteral("F%1|").arg(f);
    for (auto _ : State) {
        tLDGitter g;
        g.Baue(h, v);
        benchmark::DoNotOptimize(g.BerechneQuerschnitt(g.Spaltenzahl() - 1));
        benchmark::DoNotOptimize(g.BerechneLaengsschnitt(tLDGitter::LDHeaderAnzahl));
    }
}
BENCHMARK(BM_LDGitterBauen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
