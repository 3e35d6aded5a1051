// The graph at its widest (1600 x 300, both lines, Solid, grid): one whole redraw, one scroll
// step as the graph paints it, the window's repaint, and one second of the main window's
// feeding at the fastest speed (5 steps per second). cpu_s_per_hour is the CPU an hour of it
// costs: 5 steps a second, or 3600 seconds of feeding.
#include "graph/GraphFormData.h"
#include "graph/SuperGraph.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr double StepsPerHour = 5.0 * 3600.0;

std::unique_ptr<SuperGraph> widestGraph(bool partial) {
    auto g = std::make_unique<SuperGraph>();
    g->setPartialRedraws(partial);
    g->UserControl_ReadProperties(GraphFormData::mainWindowGraph());
    g->resize(1600, 300);
    g->show();
    QApplication::processEvents(); // the first resize, so the picture exists
    g->setSolid(true);
    g->setGridSize(20);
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

void BM_WholeRedrawStep(benchmark::State& state) {
    const auto g = widestGraph(false);
    for (auto _ : state)
        g->MoveGraph();
    perHour(state, StepsPerHour);
}
BENCHMARK(BM_WholeRedrawStep)->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State& state) {
    const auto g = widestGraph(true);
    for (auto _ : state)
        g->MoveGraph();
    perHour(state, StepsPerHour);
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);

// Showing the picture: the window's paint event into its backing store.
void BM_WindowRepaint(benchmark::State& state) {
    const auto g = widestGraph(true);
    for (auto _ : state)
        g->repaint();
    perHour(state, StepsPerHour);
}
BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMillisecond);

// One second at the fastest speed: the tick sets both values, a new scale (its maximum
// moves) and the grid size, and the graph scrolls five times, each time shown.
void BM_SecondAtFastestSpeed(benchmark::State& state) {
    const auto g = widestGraph(true);
    QRandomGenerator random(2);
    qint32 max = 120;
    for (auto _ : state) {
        g->setValue2(random.bounded(100));
        g->setValue1(random.bounded(100));
        max = max == 120 ? 121 : 120;
        g->setMax(max);
        g->setGridSize(20);
        for (int step = 0; step < 5; ++step) {
            g->MoveGraph();
            g->repaint();
        }
    }
    perHour(state, 3600.0);
}
BENCHMARK(BM_SecondAtFastestSpeed)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
