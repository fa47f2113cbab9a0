// A host class as the program and the batch tool handle it: one class of 28
// read from the demo school's SQLite database into the class table, and the
// whole school of about 1,000 students read, forecast under both versions
// with counselling and rendered as JSON, on one worker and on all cores.

#include "app/settings/QZ4Dat.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "classview/HostBefehle.h"
#include "classview/HostRechte.h"
#include "classview/KlassenTabelle.h"
#include "cli/BatchHostlauf.h"
#include "cli/BatchOptionen.h"
#include "engine/PrognoseBerechnung.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/LernabschnittLeistungsdaten.h"

#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A host administrator: the measurement is about reading and computing, not the login.
struct tAlleRechte : tHostRechte
{
    bool IstVarnikAdmin() const override { return true; }
    bool DarfKlasseSehen(const QString&) const override { return true; }
    bool DarfPrognoseAendern(const QString&) const override { return true; }
    bool DarfNotenAendern(const QString&) const override { return true; }
};

// Stands in for the login of the batch run: it ignores name and password and grants every right,
// so no password check enters the measured time.
struct tMessAnmeldung : tHostAnmeldung
{
    std::unique_ptr<tHostRechte> Anmelden(TDMQZ4&, tQZ4Dat&, const QString&, const QString&, QString&) override
    {
        return std::make_unique<tAlleRechte>();
    }
};

void BM_KlasseLaden_SQLite(benchmark::State& State)
{
    tQZ4Dat Dat;
    Dat.AdminDaten.VarnikZugriff.DBDateiname = QStringLiteral(QZ4_DEMO_HOST_DIR "/Varnik.udl");
    Dat.AdminDaten.VarnikZugriff.Intern_DBDateiname = QStringLiteral(QZ4_DEMO_HOST_DIR "/KeyTabs/varnikintern.mdb");
    Dat.Parameter.FachErsetzungen = QStringLiteral(";EF1=S8");
    TDMQZ4 DM;
    if (!DM.OpenDBVarnik(Dat, true)) {
        State.SkipWithError("Host-Datenbank nicht geöffnet");
        return;
    }
    // Year and section come from the opened database, so they can be taken over only after
    // OpenDBVarnik has succeeded.
    Dat.Schuljahr = Dat.VarnikDaten.Schuljahr;
    Dat.Abschnitt = Dat.VarnikDaten.Abschnitt;
    const tAlleRechte Rechte;
    tPrognoseBerechnung PB;
    UebergibFachregeln(Dat.Parameter, PB);
    tKlassenTabelle Tabelle(Dat);
    tHostBefehle Befehle(Tabelle, DM, Rechte, PB);
    const QString Klasse = QStringLiteral("09a");
    for (auto _ : State) {
        // The order matters: the first call reads the class from the database into Dat, the second
        // brings it into the table. Both are timed, while opening the database is not.
        LiesLernAbschnittKlassenLeistungsdaten(DM, Dat, Klasse);
        Befehle.KlasseZeigen(Klasse);
        benchmark::DoNotOptimize(Tabelle.Zeilenzahl());
    }
    State.counters["Schueler"] = Dat.KlasseLeistungsdaten.AnzahlLD();
}
BENCHMARK(BM_KlasseLaden_SQLite)->Unit(benchmark::kMillisecond);

// Argument: workers (0 = one per core).
void BM_Schule1000_SQLite_JSON(benchmark::State& State)
{
    const QString Datenlink = QStringLiteral(QZ4_DEMO_HOST_1000_DIR "/Varnik.udl");
    // Checked before the login is replaced, so this early return has nothing to restore.
    if (!QFile::exists(Datenlink)) {
        State.SkipWithError("Schule mit 1000 Schülern fehlt (Ziel qz4_demo_host_1000)");
        return;
    }
    tMessAnmeldung Anmeldung;
    // Setze returns the login set before. It is put back after the loop, since Anmeldung is a
    // local object and the global pointer to it must not outlive this function.
    tHostAnmeldung* Vorher = HostAnmeldung().Setze(&Anmeldung);
    QStringList Argumente{"--datenbank", Datenlink,    "--benutzer",        "Admin", "--alle-klassen", "--format",
                          "json",        "--beratung", "--fachersetzungen", "EF1=S8"};
    // With argument 0 the option is left out, and the batch run chooses the number of workers
    // itself.
    if (State.range(0) > 0)
        Argumente << "--worker" << QString::number(State.range(0));
    const tBatchOptionen Optionen = *LiesBatchOptionen(Argumente).Optionen;
    tHostBatchBilanz Bilanz;
    for (auto _ : State) {
        QByteArray Ausgabe;
        if (FuehreHostBatchlaufAus(Optionen, Ausgabe, &Bilanz) != 0) {
            State.SkipWithError("Lauf fehlgeschlagen");
            // Leaves only the loop, not the function, so that the previous login is still restored
            // below.
            break;
        }
        benchmark::DoNotOptimize(Ausgabe.size());
    }
    HostAnmeldung().Setze(Vorher);
    State.counters["Schueler"] = Bilanz.Schueler;
    State.counters["Klassen"] = Bilanz.Klassen;
    // The counter shows a real number for argument 0 too: 8 stays 8, while 0 on a machine with 16
    // logical cores is reported as 16.
    State.counters["Worker"] = State.range(0) > 0 ? double(State.range(0)) : double(QThread::idealThreadCount());
}
// Wall-clock time is what counts here: by default the library goes by the CPU time of the main
// thread, which would miss work done by the workers and make more of them look faster than they
// are.
BENCHMARK(BM_Schule1000_SQLite_JSON)->Arg(1)->Arg(2)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
