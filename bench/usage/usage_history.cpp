// The usage history's costs on a file that holds ten years of daily rows for ten adapters
// (36,500 rows): one write of a minute's batch (two adapters today: one transaction, WAL), and
// opening the Usage window (the file opened and checked, the months read, the report built,
// the tables filled, the window shown and painted once). Each runs 5 times; medians reported.
#include "app/ModWiretach.h"
#include "forms/frmUsage.h"
#include "platform/SystemWallClock.h"
#include "support/FakeAdapterCounters.h"
#include "support/FakeBootIdentity.h"
#include "support/FakeClock.h"
#include "support/FakeIfTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeSaveFileDialog.h"
#include "usage/SqliteUsageStore.h"
#include "usage/UsageRecorder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int Adapters = 10;
constexpr int Days = 3650;
constexpr int Repetitions = 5;

// A history file of Adapters x Days rows ending today.
struct History {
    QTemporaryDir dir;
    SystemWallClock wall;
    History() {
        SqliteUsageStore store(dir.path(), wall);
        UsageRows rows;
        const QDate today = wall.now().date();
        for (int a = 0; a < Adapters; ++a)
            for (int d = 0; d < Days; ++d)
                rows.append({QStringLiteral("adapter%1").arg(a), today.addDays(-d),
                             qint64(d) * 1000 + a, qint64(d) * 100 + a});
        if (!store.add(rows).ok)
            std::abort();
    }
};

History& history() {
    static History h;
    return h;
}

void BM_OneWrite(benchmark::State& state) {
    History& h = history();
    SqliteUsageStore store(h.dir.path(), h.wall);
    const QDate today = h.wall.now().date();
    const UsageRows batch = {{"adapter0", today, 123456, 7890}, {"adapter1", today, 1, 2}};
    store.add({}); // opened once, as the program keeps it open
    for (auto _ : state)
        if (!store.add(batch).ok)
            state.SkipWithError("write failed");
}
BENCHMARK(BM_OneWrite)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

void BM_OpenUsageWindow(benchmark::State& state) {
    History& h = history();
    FakeIfTable table;
    FakeMessageBoxes boxes;
    FakeClock clock;
    FakeSaveFileDialog saveDialog;
    QTemporaryDir config;
    ModWiretach mod(table, boxes, clock, config.path());
    mod.settings.InterfaceDescription = QStringLiteral("adapter3");
    for (auto _ : state) {
        // A store not yet opened: the window may be the first to read the file.
        SqliteUsageStore store(h.dir.path(), h.wall);
        FakeAdapterCounters counters;
        FakeBootIdentity boot;
        UsageRecorder recorder(mod, store, h.wall, counters, boot);
        frmUsage window(mod, recorder, saveDialog);
        window.Form_Load();
        window.show();
        benchmark::DoNotOptimize(window.grab());
        window.hide();
    }
}
BENCHMARK(BM_OpenUsageWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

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
