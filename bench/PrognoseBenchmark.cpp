#include "DemoSchueler.h"

#include "engine/PrognoseJSON.h"

#include <benchmark/benchmark.h>

#include <map>

// One iteration = one student of the demo school (grade levels 08 to 10), the
// students taken in turn. Arguments: regulation version (0 = KLW-SI 05,
// 1 = KLW-SI 20) and counselling (0 off, 1 on).

namespace {

std::vector<tPrognoseBerechnung>& Schueler(int PruefOrdID)
{
    static std::map<int, std::vector<tPrognoseBerechnung>> Geladen;
    auto It = Geladen.find(PruefOrdID);
    if (It == Geladen.end())
        It = Geladen.emplace(PruefOrdID, LadeDemoSchueler(PruefOrdID)).first;
    return It->second;
}

// The full forecast with markup documentation and re-examination trials. Each
// run starts from the grades as loaded, as when the class table refills the
// calculator from a row.
void BM_BerechnePrognose(benchmark::State& State)
{
    auto& Alle = Schueler(static_cast<int>(State.range(0)));
    if (Alle.empty()) {
        State.SkipWithError("keine Demo-Schüler");
        return;
    }
    for (auto& PB : Alle)
        PB.SetBeratungsMode(State.range(1) != 0);
    size_t i = 0;
    for (auto _ : State) {
        tPrognoseBerechnung& PB = Alle[i];
        PB.PopNotenUndNiveauFromInit();
        PB.BerechnePrognose();
        benchmark::DoNotOptimize(PB.PrognoseErgebnis().size());
        i = (i + 1) % Alle.size();
    }
    State.SetItemsProcessed(State.iterations());
}

// The JSON document of a student after the forecast, written to memory. The
// document evaluates ESA, MSA and MSAQ again, so it costs several checks.
void BM_PrognoseJSON(benchmark::State& State)
{
    auto& Alle = Schueler(static_cast<int>(State.range(0)));
    if (Alle.empty()) {
        State.SkipWithError("keine Demo-Schüler");
        return;
    }
    struct tStand
    {
        tPrognose Prognose;
        QString Ergebnis;
        QString NP[4];
    };
    std::vector<tStand> Nach;
    for (auto& PB : Alle) {
        PB.SetBeratungsMode(State.range(1) != 0);
        PB.PopNotenUndNiveauFromInit();
        PB.BerechnePrognose();
        Nach.push_back(
            {PB.Prognose(),
             PB.PrognoseErgebnis(),
             {PB.GetNPFaecher(pESA), PB.GetNPFaecher(pEESA), PB.GetNPFaecher(pMSA), PB.GetNPFaecher(pMSAQ)}});
    }
    size_t i = 0;
    size_t Bytes = 0;
    for (auto _ : State) {
        tPrognoseBerechnung& PB = Alle[i];
        // Back to the state right after the forecast (the writer leaves the last evaluation behind).
        const tStand& S = Nach[i];
        PB.SetPrognose(S.Prognose);
        PB.SetPrognoseErgebnis(S.Ergebnis);
        PB.SetNPFaecher(pESA, S.NP[0]);
        PB.SetNPFaecher(pEESA, S.NP[1]);
        PB.SetNPFaecher(pMSA, S.NP[2]);
        PB.SetNPFaecher(pMSAQ, S.NP[3]);
        const QByteArray Dokument = PrognoseJSON(PB);
        Bytes += static_cast<size_t>(Dokument.size());
        benchmark::DoNotOptimize(Dokument.data());
        i = (i + 1) % Alle.size();
    }
    State.SetItemsProcessed(State.iterations());
    State.SetBytesProcessed(static_cast<int64_t>(Bytes));
}

} // namespace

BENCHMARK(BM_BerechnePrognose)
    ->ArgNames({"KLW", "Beratung"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrognoseJSON)->ArgNames({"KLW", "Beratung"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
