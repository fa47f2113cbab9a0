// The icon store on the built "Icons.db3": one complete read of a set, and
// the main window and the single analysis given the pictures of a new set
// (the read once, every named action and button set, the icons drawn at the
// ribbon's size as the screen asks them).

#include "ancillary/IconDat.h"
#include "ancillary/ui/IconSetAnwenden.h"
#include "app/settings/QZ4Dat.h"
#include "classview/ui/FQZ4.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

const QString Gebaut = QStringLiteral(QZ4_PROGRAMMDATEN_DIR "/");

void BM_LadeIconSet(benchmark::State& State)
{
    const int satz = int(State.range(0));
    for (auto _ : State) {
        tIconDat dat;
        IconDBVorbereiten(dat, Gebaut);
        LadeIconSet(dat, satz);
        if (!dat.slIcons) {
            State.SkipWithError("Icons.db3 nicht lesbar");
            return;
        }
        benchmark::DoNotOptimize(dat.slIcons->size());
    }
}
BENCHMARK(BM_LadeIconSet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A change of the icon set in the settings: read, set, and every ribbon
// button's picture drawn once at 32 pixels.
void BM_IconSetWechselHauptfenster(benchmark::State& State)
{
    tQZ4Dat dat;
    TFQZ4 fenster(dat);
    tIconDat icons;
    IconDBVorbereiten(icons, Gebaut);
    int satz = 1;
    for (auto _ : State) {
        WendeIconSetAn(icons, &fenster, satz, true);
        for (QToolButton* knopf : fenster.findChildren<QToolButton*>())
            if (knopf->defaultAction())
                benchmark::DoNotOptimize(knopf->icon().pixmap(32, 32).cacheKey());
        satz = satz == 1 ? 2 : 1;
    }
}
BENCHMARK(BM_IconSetWechselHauptfenster)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
