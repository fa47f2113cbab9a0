/*
 * Measures the class table with and without the forecast calculation. Stapel() builds one table on
 * first use, outside the timed loops, and both benchmarks work on that same table. Each benchmark
 * brings its own calculator and passes the rows through it one after the other.
 */
#include "app/files/TrennTextLeser.h"
#include "app/settings/QZ4Dat.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "classview/KlassenTabelle.h"
#include "engine/PrognoseBerechnung.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

// The batch tool's path through the class table: 1,000 students of the demo
// school in one table, each copied into the calculator, computed under both
// regulation versions and copied back. One iteration = the whole table.

namespace {

// Dat is declared first because the table is built from it: members are destroyed in reverse
// order, so the table goes first. Being on the heap, Dat keeps its address when the struct is
// moved.
struct tStapel
{
    std::unique_ptr<tQZ4Dat> Dat = std::make_unique<tQZ4Dat>();
    std::unique_ptr<tKlassenTabelle> Tabelle;
};

// The demo classes repeated until the table holds Anzahl students.
tStapel& Stapel(int Anzahl)
{
    // The static is initialised once, so only the first call's Anzahl counts; later calls get the
    // same table whatever they pass.
    static tStapel S = [Anzahl] {
        tStapel N;
        N.Dat->Parameter.Steuerung.AnalyseModus = amDatei;
        N.Tabelle = std::make_unique<tKlassenTabelle>(*N.Dat);
        tTextTabelle Alle;
        for (const char* Datei : {"klasse-08a", "klasse-09a", "klasse-10a"}) {
            const tTrennTextErgebnis E = LiesTrennTextAusDatei(
                QStringLiteral(QZ4_DEMO_DIR "/") + QLatin1String(Datei) + QStringLiteral(".qz4l"), u';');
            if (!E.Ok())
                continue;
            // The header comes from the first readable file and the other headers are dropped, so
            // the files must share one column layout.
            if (Alle.IstLeer())
                Alle.Zeilen.append(E.Tabelle.Kopf());
            Alle.Zeilen.append(E.Tabelle.Zeilen.mid(1));
        }
        // Without a single student the modulo below would divide by zero. The table then stays
        // unfilled, and the benchmarks stop at their row check.
        if (Alle.AnzahlDatensaetze() == 0)
            return N;
        // A separate list of the original students, since Alle grows in the loop.
        const QList<QStringList> Schueler = Alle.Zeilen.mid(1);
        // With 60 students loaded, record 61 repeats index 60 % 60 = 0, the next one index 1, and
        // so on up to Anzahl. A larger start is not cut down.
        while (Alle.AnzahlDatensaetze() < Anzahl)
            Alle.Zeilen.append(Schueler.at((Alle.AnzahlDatensaetze()) % Schueler.size()));
        N.Tabelle->LadeTextTabelle(Alle);
        N.Tabelle->SpalteEinfuegen(0, QString());
        N.Tabelle->MarkenfelderErgaenzen();
        N.Tabelle->PrognoseSpaltenErgaenzen();
        return N;
    }();
    return S;
}

void BM_KlasseBeideVersionen(benchmark::State& State)
{
    tStapel& S = Stapel(static_cast<int>(State.range(0)));
    // Row 0 is the heading, so fewer than two rows means no students.
    if (!S.Tabelle || S.Tabelle->Zeilenzahl() < 2) {
        State.SkipWithError("keine Demo-Schüler");
        return;
    }
    tKlassenTabelle& T = *S.Tabelle;
    tPrognoseBerechnung PB;
    SetupPrognoseBerechnung(S.Dat->Parameter, PB, true);
    PB.SetZusaetzlicheFS(tPrognoseBerechnung::StandardZusaetzlicheFS().join(u','));
    for (auto _ : State) {
        // Both versions belong to one iteration: 1,000 students mean 2,000 calculations.
        for (int Version : {0, 1}) {
            T.SetzeAktPruefOrdID(Version);
            for (int R = 1; R < T.Zeilenzahl(); ++R) {
                T.CopyasgKlasseToPrognoseBerechnung(R, PB);
                PB.BerechnePrognose();
                T.CopyPrognoseBerechnungToasgKlasse(R, PB, false);
            }
        }
    }
    // Counts students, not calculations, so the time per item covers both versions.
    State.SetItemsProcessed(State.iterations() * (T.Zeilenzahl() - 1));
}

// The table's own share: copying in and out without a calculation.
void BM_KlasseNurKopie(benchmark::State& State)
{
    // This is the shared table, so if the other benchmark ran before, the version set last, 1, is
    // still in force here.
    tStapel& S = Stapel(static_cast<int>(State.range(0)));
    if (!S.Tabelle || S.Tabelle->Zeilenzahl() < 2) {
        State.SkipWithError("keine Demo-Schüler");
        return;
    }
    tKlassenTabelle& T = *S.Tabelle;
    tPrognoseBerechnung PB;
    for (auto _ : State) {
        for (int R = 1; R < T.Zeilenzahl(); ++R) {
            T.CopyasgKlasseToPrognoseBerechnung(R, PB);
            T.CopyPrognoseBerechnungToasgKlasse(R, PB, false);
        }
    }
    State.SetItemsProcessed(State.iterations() * (T.Zeilenzahl() - 1));
}

} // namespace

// Arg() arrives as State.range(0). Both registrations need the same number, as the table is built
// only once.
BENCHMARK(BM_KlasseBeideVersionen)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlasseNurKopie)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Written out instead of BENCHMARK_MAIN() so that a Qt application object exists before the
    // benchmarks load their data.
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
