// Opening the host database and reading all master data, as the program
// does once per run: the demo school and a generated school of about 1,000
// students on SQLite, and the demo school on PostgreSQL through unixODBC when
// a server's ODBC string is given in QZ4_PG_ODBC.

#include "app/settings/QZ4Dat.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/Verbindungstext.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void oeffneUndLies(benchmark::State& State, const QString& Datenlink, const QString& Keytabs)
{
    int schueler = 0;
    for (auto _ : State) {
        tQZ4Dat dat;
        dat.AdminDaten.VarnikZugriff.DBDateiname = Datenlink;
        dat.AdminDaten.VarnikZugriff.Intern_DBDateiname = Keytabs;
        TDMQZ4 dm;
        if (!dm.OpenDBVarnik(dat, true)) {
            State.SkipWithError("Host-Datenbank nicht geöffnet");
            return;
        }
        schueler = int(dat.dicSchueler.size());
        benchmark::DoNotOptimize(dat.dicSchueler);
    }
    State.counters["Schueler"] = schueler;
}

void BM_Stammdaten_SQLite_Demo(benchmark::State& State)
{
    oeffneUndLies(State, QStringLiteral(QZ4_DEMO_HOST_DIR "/Varnik.udl"),
                  QStringLiteral(QZ4_DEMO_HOST_DIR "/KeyTabs/varnikintern.mdb"));
}
BENCHMARK(BM_Stammdaten_SQLite_Demo)->Unit(benchmark::kMillisecond);

void BM_Stammdaten_SQLite_1000(benchmark::State& State)
{
    oeffneUndLies(State, QStringLiteral(QZ4_GROSS_HOST_DIR "/Varnik.udl"),
                  QStringLiteral(QZ4_GROSS_HOST_DIR "/KeyTabs/varnikintern.mdb"));
}
BENCHMARK(BM_Stammdaten_SQLite_1000)->Unit(benchmark::kMillisecond);

void BM_Stammdaten_PostgreSQL_Demo(benchmark::State& State)
{
    const QString odbc = qEnvironmentVariable("QZ4_PG_ODBC");
    if (odbc.isEmpty()) {
        State.SkipWithError("QZ4_PG_ODBC nicht gesetzt (ODBC-String eines PostgreSQL-Servers mit der Demo-Schule)");
        return;
    }
    QTemporaryDir ordner;
    tVerbindungstext t;
    t.Setze(QStringLiteral("Provider"), QStringLiteral("MSDASQL.1"));
    t.Setze(QStringLiteral("Extended Properties"), odbc);
    const QString udl = ordner.filePath(QStringLiteral("VarnikPG.udl"));
    QFile f(udl);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(t.Text().toUtf8());
    f.close();
    oeffneUndLies(State, udl, QStringLiteral(QZ4_DEMO_HOST_DIR "/KeyTabs/varnikintern.mdb"));
}
BENCHMARK(BM_Stammdaten_PostgreSQL_Demo)->Unit(benchmark::kMillisecond);

} // namespace
