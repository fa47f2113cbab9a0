#include "app/messages/KonsolenPresenter.h"
#include "app/messages/Meldung.h"
#include "hostdb/WorkerProzess.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// The benchmarks on the host database run without a desktop, as the batch
// tool does: a message of the database layer goes to the console, and the
// process is set up for workers as the batch tool sets it up.
int main(int argc, char** argv)
{
    ProzessFuerWorkerEinrichten();
    QCoreApplication app(argc, argv);
    tKonsolenPresenter konsole;
    MeldungsPresenter().Setze(&konsole);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
