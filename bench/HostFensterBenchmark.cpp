// The desktop program on a host class, offscreen: from the program's start
// with "BN=" and "KLASSE=" (login included) to class 09a (28 students)
// computed and on screen in the main window; from an open host database to
// the same, as that start does after the login; and the write-back of that
// class's forecasts. The database is a copy of the demo school, so the
// write-back changes nothing of the build.

#include "app/messages/Meldung.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammPfade.h"
#include "app/start/ProgrammStopp.h"
#include "classview/AktuelleRechte.h"
#include "classview/HostBefehle.h"
#include "classview/HostStart.h"
#include "classview/StartAblauf.h"
#include "classview/ui/FQZ4.h"
#include "hostdb/Anmeldeablauf.h"
#include "hostdb/Anmeldung.h"
#include "hostdb/DMQZ4.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <utility>

#include <benchmark/benchmark.h>

namespace {

// Every question answered with Yes: the write-back's question and its report.
struct tJaPresenter : tMeldungsPresenter
{
    int Zeige(const tMeldung&) override { return MeldungsErgebnis::Ja; }
};

// A demo user logs in with the demo password: Name, or the name the start
// pre-filled when it is empty.
struct tDemoLogin : tLoginPresenter
{
    explicit tDemoLogin(QString Name = {}) : Name(std::move(Name)) {}
    tLoginLogik::tErgebnis Zeige(tLoginLogik& Logik) override
    {
        if (!Name.isEmpty())
            Logik.SetzeName(Name);
        Logik.SetzePasswort(QStringLiteral("Demo-Schule-2024"));
        ++Gezeigt;
        return tLoginLogik::tErgebnis::Anmelden;
    }
    QString Name;
    int Gezeigt = 0;
};

// Counts what the start-up shows; a run without a message is the measured one.
struct tZaehlPresenter : tMeldungsPresenter
{
    int Zeige(const tMeldung&) override
    {
        ++Gezeigt;
        return MeldungsErgebnis::OK;
    }
    int Gezeigt = 0;
};

// The demo school copied into a folder of its own.
bool KopiereDemo(const QTemporaryDir& Ordner)
{
    const QDir quelle(QStringLiteral(QZ4_DEMO_HOST_DIR));
    QDir(Ordner.path()).mkpath(QStringLiteral("KeyTabs"));
    for (const char* datei : {"Varnik-Demo.db3", "Varnik.udl", "KeyTabs/varnikintern.mdb"})
        if (!QFile::copy(quelle.filePath(QLatin1String(datei)), QDir(Ordner.path()).filePath(QLatin1String(datei))))
            return false;
    return true;
}

// A copy of the demo school opened, the host administrator logged in.
struct tSitzung
{
    QTemporaryDir Ordner;
    tQZ4Dat Dat;
    TDMQZ4 DM;
    tModulStartParameter SP;
    tAnmeldung Anmeldung{Dat, DM, SP};
    tAktuelleRechte Rechte{Dat};

    bool Oeffne(benchmark::State& State)
    {
        if (KopiereDemo(Ordner) && oeffne())
            return true;
        State.SkipWithError("Host-Datenbank nicht geöffnet");
        return false;
    }

private:
    bool oeffne()
    {
        tVarnikZugriff& z = Dat.AdminDaten.VarnikZugriff;
        z.DBDateiname = QDir(Ordner.path()).filePath(QStringLiteral("Varnik.udl"));
        z.Intern_DBDateiname = QDir(Ordner.path()).filePath(QStringLiteral("KeyTabs/varnikintern.mdb"));
        if (!DM.OpenDBVarnik(Dat, true) || !Anmeldung.AnmeldeDialog(false, false, false, false))
            return false;
        LiesBenutzerLernabschnitte(DM, Dat);
        return true;
    }
};

void Berechne(TFQZ4& Fenster)
{
    for (int r = 1; r < Fenster.Tabelle().Zeilenzahl(); ++r)
        Fenster.Tabelle().SetzeMarke(r, tMarke::An);
    Fenster.Aktion(QStringLiteral("Action_PrognoseBerechnen"))->trigger();
}

void BM_HostKlasseImFenster(benchmark::State& State)
{
    tSitzung s;
    if (!s.Oeffne(State))
        return;
    for (auto _ : State) {
        TFQZ4 fenster(s.Dat);
        fenster.SetzeHostZugang(s.DM, s.Anmeldung, s.Rechte);
        fenster.HostKlasseLaden(QStringLiteral("09a"));
        Berechne(fenster);
        fenster.Zeigen();
        QApplication::processEvents();
        if (fenster.Tabelle().Zeilenzahl() != 29)
            State.SkipWithError("Klasse 09a nicht geladen");
    }
}

void BM_HostZurueckschreiben(benchmark::State& State)
{
    tSitzung s;
    if (!s.Oeffne(State))
        return;
    const QString verbindung = QStringLiteral("zuruecksetzen");
    // One connection for all repetitions, each on its own copy.
    QSqlDatabase zuruecksetzen = QSqlDatabase::contains(verbindung)
                                     ? QSqlDatabase::database(verbindung, false)
                                     : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
    zuruecksetzen.setDatabaseName(QDir(s.Ordner.path()).filePath(QStringLiteral("Varnik-Demo.db3")));
    zuruecksetzen.open();
    TFQZ4 fenster(s.Dat);
    fenster.SetzeHostZugang(s.DM, s.Anmeldung, s.Rechte);
    int geschrieben = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // Every iteration writes the whole class: its forecasts are taken away first.
        QSqlQuery(zuruecksetzen)
            .exec(QStringLiteral("UPDATE SchuelerLernabschnittsdaten SET Abschluss = NULL, AbschlIstPrognose = '-' "
                                 "WHERE Klasse = '09a'"));
        fenster.HostKlasseLaden(QStringLiteral("09a"));
        Berechne(fenster);
        State.ResumeTiming();
        geschrieben = fenster.HostBefehle()->PrognosedatenZurueckschreiben(false).Geschrieben;
    }
    State.counters["Schueler"] = geschrieben;
    zuruecksetzen.close();
}

// The program's start as main() runs it, without the message loop: the main
// window, the data module, the host access and the start-up with "BN=MEI"
// and "KLASSE=09a" on an installation whose "QZ4.INI" leads to a copy of the
// demo school; then the class computed and the window on screen.
void BM_StartBisHostKlasse(benchmark::State& State)
{
    QTemporaryDir host;
    QTemporaryDir schule;
    if (!KopiereDemo(host)) {
        State.SkipWithError("Demo-Host nicht kopiert");
        return;
    }
    // The host's program folder (key tables) and the installation's "QZ4.INI".
    QSettings programm(QDir(schule.path()).filePath(QStringLiteral("programm.ini")), QSettings::IniFormat);
    programm.setValue(VarnikProgrammverzeichnisSchluessel, host.path());
    QDir(schule.path()).mkpath(QStringLiteral("ini"));
    {
        tEinstellungsPfade pfade;
        pfade.Schulpath = schule.path() + u'/';
        pfade.IniPath = QDir(schule.path()).filePath(QStringLiteral("ini/"));
        tQZ4Dat admin;
        admin.AdminDaten.VarnikZugriff.DBDateiname = QDir(host.path()).filePath(QStringLiteral("Varnik.udl"));
        if (!tEinstellungsSpeicher(pfade).SchreibeAdminDaten(admin)) {
            State.SkipWithError("QZ4.INI nicht geschrieben");
            return;
        }
    }
    tStartUmgebung umgebung;
    umgebung.Arbeitsordner = schule.path();
    umgebung.Programmdatei = QDir(schule.path()).filePath(QStringLiteral("qz4"));
    umgebung.Temporaerordner = QDir(schule.path()).filePath(QStringLiteral("tmp"));
    umgebung.Argumente = {QStringLiteral("BN=MEI"), QStringLiteral("KLASSE=09a")};

    tDemoLogin login; // the class teacher of 09a, pre-filled by "BN="
    const auto vorherLogin = LoginPresenter().Setze(&login);
    tZaehlPresenter meldungen;
    const auto vorherMeldungen = MeldungsPresenter().Setze(&meldungen);
    const std::function<void()> stopp = [] {};
    const auto vorherStopp = ProgrammStoppHandler().Setze(&stopp);
    int zeilen = 0;
    for (auto _ : State) {
        SetzeProgrammStoppZurueck();
        tQZ4Dat dat;
        TFQZ4 fenster(dat);
        TDMQZ4 dm;
        tAnmeldung anmeldung(dat, dm, ModulStartParameter());
        tAktuelleRechte rechte(dat);
        fenster.SetzeHostZugang(dm, anmeldung, rechte);
        tVarnikStart start(anmeldung, dm, programm, {}, nullptr);
        const tStartErgebnis ergebnis = FuehreStartAus(umgebung, programm, dat, fenster, start);
        fenster.SetzeEinstellungsSpeicher(ergebnis.Speicher.get());
        Berechne(fenster);
        QApplication::processEvents();
        zeilen = fenster.Tabelle().Zeilenzahl() - 1;
        if (!ergebnis.Gestartet || zeilen != 28 || !fenster.isVisible() || meldungen.Gezeigt != 0) {
            State.SkipWithError("Klasse 09a nicht geladen");
            break;
        }
    }
    State.counters["Schueler"] = zeilen;
    State.counters["Logins"] = benchmark::Counter(login.Gezeigt, benchmark::Counter::kAvgIterations);
    ProgrammStoppHandler().Setze(vorherStopp);
    MeldungsPresenter().Setze(vorherMeldungen);
    LoginPresenter().Setze(vorherLogin);
}

BENCHMARK(BM_StartBisHostKlasse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostKlasseImFenster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostZurueckschreiben)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tJaPresenter meldungen;
    MeldungsPresenter().Setze(&meldungen);
    tDemoLogin login(QStringLiteral("ADMIN"));
    LoginPresenter().Setze(&login);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
