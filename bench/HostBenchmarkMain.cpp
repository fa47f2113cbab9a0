#include "app/messages/KonsolenPresenter.h"
#include "app/messages/Meldung.h"
#include "hostdb/SqliteSpeicherstatistik.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// The benchmarks on the host database run without a desktop, as the batch
// tool does: a message of the database layer goes to the console, and SQLite
// is set up as the batch tool sets it up.
int main(int argc, char** argv)
{
    SqliteOhneSpeicherstatistik();
    QCoreApplication app(argc, argv);
    tKonsolenPresenter konsole;
    MeldungsPresenter().Setze(&konsole);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
