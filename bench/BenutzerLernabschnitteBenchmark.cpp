// What a login costs: the bcrypt check of the password, and reading the
// user's learning periods with his classes and role, for a host
// administrator (every class) and a class teacher, on the demo school and a
// generated school of about 1,000 students.

#include "app/settings/QZ4Dat.h"
#include "hostdb/BenutzerLernabschnitte.h"
#include "hostdb/Benutzersuche.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/PasswortPruefung.h"

#include <benchmark/benchmark.h>

namespace {

// The "10" in the hash's prefix is bcrypt's cost: 2^10 = 1024 rounds of key setup, which make up
// nearly all of the time. At cost 11 the check would take about twice as long.
void BM_Passwort_bcrypt10(benchmark::State& State)
{
    const QString hash = QStringLiteral("$2b$10$snEq3MZMKl/4ZKtIiZ298Oc.cT4OtqR9vYuztlq3Gwo9X6YbHnAEi");
    for (auto _ : State)
        benchmark::DoNotOptimize(PruefeBcrypt(QStringLiteral("Demo-Schule-2024"), hash));
}
BENCHMARK(BM_Passwort_bcrypt10)->Unit(benchmark::kMillisecond);

// The database is opened and the user looked up once, before the timed loop, so an iteration costs
// one GetdicUserLernabschnitte and a short sum over its result.
void lernabschnitte(benchmark::State& State, const QString& Ordner, const QString& Login)
{
    tQZ4Dat dat;
    dat.AdminDaten.VarnikZugriff.DBDateiname = Ordner + QStringLiteral("/Varnik.udl");
    dat.AdminDaten.VarnikZugriff.Intern_DBDateiname = Ordner + QStringLiteral("/KeyTabs/varnikintern.mdb");
    TDMQZ4 dm;
    // The user is looked up only after a successful open, as || stops at the first true operand; a
    // result other than 0 counts as failure.
    if (!dm.OpenDBVarnik(dat, true) ||
        CheckVarnikBenutzer(dm, dat.Parameter, dat.AdminDaten, false, Login, QString(), false,
                            dat.AdminDaten.VarnikZugriff, dat.BenutzerDaten, QStringLiteral(";")) != 0) {
        State.SkipWithError("Host-Datenbank oder Benutzer nicht gefunden");
        return;
    }
    int klassen = 0;
    for (auto _ : State) {
        GetdicUserLernabschnitte(dm, dat, dat.dicUserLernabschnitte);
        // Reset in each pass, so the counter holds the classes of one read: 20 classes read 50
        // times stay 20, not 1,000.
        klassen = 0;
        for (const tUserLA& la : dat.dicUserLernabschnitte)
            klassen += la.AnzahlLAKL;
        benchmark::DoNotOptimize(klassen);
    }
    State.counters["Klassen"] = klassen;
}

void BM_Lernabschnitte_Admin_Demo(benchmark::State& State)
{
    lernabschnitte(State, QStringLiteral(QZ4_DEMO_HOST_DIR), QStringLiteral("Admin"));
}
BENCHMARK(BM_Lernabschnitte_Admin_Demo)->Unit(benchmark::kMillisecond);

void BM_Lernabschnitte_Admin_1000(benchmark::State& State)
{
    lernabschnitte(State, QStringLiteral(QZ4_GROSS_HOST_DIR), QStringLiteral("Admin"));
}
BENCHMARK(BM_Lernabschnitte_Admin_1000)->Unit(benchmark::kMillisecond);

void BM_Lernabschnitte_Klassenleitung_1000(benchmark::State& State)
{
    // Same school as the run before, so the two times differ by the user alone.
    lernabschnitte(State, QStringLiteral(QZ4_GROSS_HOST_DIR), QStringLiteral("KRA"));
}
BENCHMARK(BM_Lernabschnitte_Klassenleitung_1000)->Unit(benchmark::kMillisecond);

} // namespace
