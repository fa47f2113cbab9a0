// The result export of a whole class into the text editor (class 10a, 26
// students, all marked and computed), and one update check against a
// server on this machine: the two things of these windows a user waits for.

#include "../tests/ancillary/TestHttpServer.h"
#include "ancillary/UpdateAbruf.h"
#include "ancillary/UpdatePruefung.h"
#include "ancillary/ui/FTextEditor.h"
#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/settings/SetupPrognoseBerechnung.h"
#include "app/start/ModulStartParameter.h"
#include "classview/DateiBefehle.h"
#include "classview/KlassenTabelle.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Answers each message with OK at once and opens no window; offscreen nobody could close a dialog,
// and the run would wait on it.
struct tStill : tMeldungsPresenter
{
    int Zeige(const tMeldung&) override { return MeldungsErgebnis::OK; }
};

void BM_ErgebnisseImTextEditor(benchmark::State& State)
{
    tQZ4Dat dat;
    tKlassenTabelle tabelle(dat);
    tModulStartParameter sp;
    tDateiBefehle befehle(tabelle, sp);
    if (!befehle.NotendateiOeffnen(QStringLiteral(QZ4_DEMO_DIR "/klasse-10a.qz4l"))) {
        State.SkipWithError("Demo-Klasse nicht lesbar");
        return;
    }
    tPrognoseBerechnung pb;
    SetupPrognoseBerechnung(dat.Parameter, pb, true);
    // Row 0 is the heading, so the students start at row 1. One calculator serves all rows: its
    // result has to go back into the table before the next row refills it.
    for (int r = 1; r < tabelle.Zeilenzahl(); ++r) {
        tabelle.SetzeMarke(r, tMarke::An);
        tabelle.CopyasgKlasseToPrognoseBerechnung(r, pb);
        pb.BerechnePrognose();
        tabelle.CopyPrognoseBerechnungToasgKlasse(r, pb, false);
    }
    qsizetype zeichen = 0;
    // The export hands its text to this callback, so an iteration also pays for building an
    // editor, filling it and reading the text back. The length is caught by reference and outlives
    // the editor.
    befehle.Anbindung.ErgebnisseZeigen = [&zeichen](const QString& Text) {
        TFTextEditor editor;
        editor.SetzeText(Text);
        zeichen = editor.Text().size();
    };
    for (auto _ : State)
        befehle.Action_ExportPrognoseErgebnisse();
    State.counters["Zeichen"] = double(zeichen);
    // The heading row is taken off: 27 rows give 26 students per iteration.
    State.SetItemsProcessed(State.iterations() * (tabelle.Zeilenzahl() - 1));
}
BENCHMARK(BM_ErgebnisseImTextEditor)->Unit(benchmark::kMillisecond);

void BM_UpdatePruefungLokal(benchmark::State& State)
{
    // Whatever is requested, the answer is the same; server and folder are set up once, outside
    // the timed loop.
    tTestHttpServer server([](QTcpSocket& V, const QByteArray&) {
        tTestHttpServer::Sende(V, "200 OK", "[QZ4]\r\nVersion=9.0\r\nHinweis=Neue Fächer\r\n");
    });
    QTemporaryDir temp;
    tNetzUpdateAbruf netz;
    for (auto _ : State)
        benchmark::DoNotOptimize(PruefeAufUpdate({server.Adresse(), temp.path(), {}, "2.0.5.0"}, netz));
}
BENCHMARK(BM_UpdatePruefungLokal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tStill still;
    MeldungsPresenter().Setze(&still);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
