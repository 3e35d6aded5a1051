// What one change of the tray icon costs the program: a rates icon for new texts made into the
// pictures a StatusNotifier host reads (texts that come back, and texts not seen for long),
// beside the same for one of the activity pictures (the yardstick: the default icon, sent when
// the activity changes), and the rates icon at each size.
#include "monitor/TrayIcons.h"
#include "platform/StatusNotifierTypes.h"
#include "tray/TrayRateImage.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Upload rates that change in their last figure on every tick, as a steady flow's do ("250K" to
// "259K"); with many, texts that come back only after 900 others, as a varying flow's do.
TrayRateImage::Line upLine(int i, bool many = false) {
    const int kb = many ? 100 + i % 900 : 250 + i % 10;
    return {QString::number(kb) + QLatin1Char('K'), QColor(0, 255, 0), QColor(0, 0, 0)};
}
const TrayRateImage::Line Down{QStringLiteral("2.0M"), QColor(255, 0, 0), QColor(0, 0, 0)};

void BM_ActivityIconPictures(benchmark::State& state) {
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sniPixmaps(TrayIcons::icon(i++ % 4)));
}
BENCHMARK(BM_ActivityIconPictures);

void BM_RatesIconPictures(benchmark::State& state) {
    const TrayRateImage image;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sniPixmaps(image.icon(Down, upLine(i++))));
}
BENCHMARK(BM_RatesIconPictures);

void BM_RatesIconPicturesNewTexts(benchmark::State& state) {
    const TrayRateImage image;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sniPixmaps(image.icon(Down, upLine(i++, true))));
}
BENCHMARK(BM_RatesIconPicturesNewTexts);

void BM_RatesImage(benchmark::State& state) {
    const TrayRateImage image;
    const int pixels = int(state.range(0));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(image.image(Down, upLine(i++), pixels));
}
BENCHMARK(BM_RatesImage)->Arg(16)->Arg(22)->Arg(24)->Arg(32)->Arg(44)->Arg(48)->Arg(64);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
