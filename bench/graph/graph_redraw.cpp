// The graph at its widest (1600 x 300) as the main window keeps it (its stored form: DrawWidth
// 1), with both lines, Solid and a grid: one full redraw, one scroll step as the graph paints
// it, the window's repaint, and the realistic second at the fastest speed: the main window's
// tick sets Value2, Value1, a changed Max (a full redraw) and GridSize, and the graph scrolls
// five times, each step shown. cpu_s_per_hour is the CPU an hour of each costs: 5 steps a
// second, or 3600 realistic seconds. Every benchmark runs 5 times and reports the median; the
// load average before and after the run is printed, since another process may share the CPUs.
#include "graph/GraphFormData.h"
#include "graph/SuperGraph.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr double StepsPerHour = 5.0 * 3600.0;
constexpr int Repetitions = 5;
constexpr qint16 TickGridSize = 7; // the tick's grid for a scale between 100 and 206

enum class Drawing { Fast, WholeFrames, QPainterOnly };

std::unique_ptr<SuperGraph> widestGraph(Drawing drawing) {
    auto g = std::make_unique<SuperGraph>();
    g->setPartialRedraws(drawing == Drawing::Fast);
    g->setDirectPixels(drawing != Drawing::QPainterOnly);
    g->UserControl_ReadProperties(GraphFormData::mainWindowGraph());
    g->resize(1600, 300);
    g->show();
    QApplication::processEvents(); // the first resize, so the picture exists
    g->setSolid(true);
    g->setGridSize(TickGridSize);
    g->setMax(120);
    g->Reset();
    g->setAutomove(true);
    QRandomGenerator random(1);
    for (int i = 0; i < 1601; ++i) {
        g->setValue2(random.bounded(100));
        g->setValue1(random.bounded(100));
        g->MoveGraph();
    }
    return g;
}

void perHour(benchmark::State& state, double timesPerHour) {
    state.counters["cpu_s_per_hour"] =
        benchmark::Counter(1.0 / timesPerHour, benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

// One scroll step: as the graph paints it (the picture moved, the edge strips drawn), painted
// whole (every pixel of the frame), or painted whole through QPainter alone, the reference the
// direct pixel writes must match.
void BM_Step(benchmark::State& state, Drawing drawing) {
    const auto g = widestGraph(drawing);
    for (auto _ : state)
        g->MoveGraph();
    perHour(state, StepsPerHour);
}
BENCHMARK_CAPTURE(BM_Step, full_redraw, Drawing::WholeFrames)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Step, full_redraw_qpainter, Drawing::QPainterOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Step, scroll_step, Drawing::Fast)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

// Showing the picture: the window's paint event into its backing store.
void BM_WindowRepaint(benchmark::State& state) {
    const auto g = widestGraph(Drawing::Fast);
    for (auto _ : state)
        g->repaint();
    perHour(state, StepsPerHour);
}
BENCHMARK(BM_WindowRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

// The realistic second: one tick whose Max changes (as it often does with real traffic), then
// the five scroll steps of that second, each shown.
void BM_RealisticSecond(benchmark::State& state) {
    const auto g = widestGraph(Drawing::Fast);
    QRandomGenerator random(2);
    qint32 max = 120;
    for (auto _ : state) {
        g->setValue2(random.bounded(100));
        g->setValue1(random.bounded(100));
        max = max == 120 ? 121 : 120;
        g->setMax(max);
        g->setGridSize(TickGridSize);
        for (int step = 0; step < 5; ++step) {
            g->MoveGraph();
            g->repaint();
        }
    }
    perHour(state, 3600.0);
}
BENCHMARK(BM_RealisticSecond)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

std::string loadAverage() {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) != 3)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("load_average_before", loadAverage());
    benchmark::RunSpecifiedBenchmarks();
    std::fprintf(stderr, "load average after: %s\n", loadAverage().c_str());
    benchmark::Shutdown();
    return 0;
}
