// The usage history's costs on a file that holds ten years of daily rows for ten adapters
// (36,500 rows): one write of a minute's batch (two adapters today: one transaction, WAL), and
// opening the Usage window (the file opened and checked, the months read, the report built,
// the tables filled, the window shown and painted once). The same on a file that holds 90 days
// of 200 programs on 5 adapters (90,000 program days and two days of their hours), with a
// minute's batch of 20 programs. Each runs 5 times; medians reported. The goals: a write under
// 20 ms, the window open in under 300 ms.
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

constexpr int ProgramAdapters = 5;
constexpr int ProgramDays = 90;
constexpr int Programs = 200;

// A history file of Adapters x Days rows ending today; with programs, ProgramAdapters x
// ProgramDays rows, each split among Programs programs, and the last two days by the hour.
struct History {
    QTemporaryDir dir;
    SystemWallClock wall;
    explicit History(bool programs) {
        SqliteUsageStore store(dir.path(), wall);
        UsageWrite w;
        const QDate today = wall.now().date();
        const int adapters = programs ? ProgramAdapters : Adapters;
        const int days = programs ? ProgramDays : Days;
        for (int a = 0; a < adapters; ++a)
            for (int d = 0; d < days; ++d)
                w.rows.append({QStringLiteral("adapter%1").arg(a), today.addDays(-d),
                               qint64(d) * 1000 * Programs + a, qint64(d) * 100 * Programs + a});
        if (programs) {
            const qint64 hour = UsageHour::startOf(wall.now());
            for (int a = 0; a < adapters; ++a)
                for (int d = 0; d < days; ++d)
                    for (int p = 0; p < Programs; ++p)
                        w.programDays.append({QStringLiteral("adapter%1").arg(a), today.addDays(-d),
                                              0, QStringLiteral("program-%1").arg(p), false,
                                              qint64(d) * 1000, qint64(d) * 100});
            for (int a = 0; a < adapters; ++a)
                for (int h = 0; h < UsageHour::Kept; ++h)
                    for (int p = 0; p < Programs; ++p)
                        w.programHours.append({QStringLiteral("adapter%1").arg(a),
                                               {},
                                               hour - h * UsageHour::HourMs,
                                               QStringLiteral("program-%1").arg(p),
                                               false,
                                               10,
                                               1});
        }
        if (!store.write(w).ok)
            std::abort();
    }
};

History& history(bool programs) {
    static History plain(false);
    static History withPrograms(true);
    return programs ? withPrograms : plain;
}

void BM_OneWrite(benchmark::State& state) {
    const bool programs = state.range(0) != 0;
    History& h = history(programs);
    SqliteUsageStore store(h.dir.path(), h.wall);
    const QDate today = h.wall.now().date();
    const qint64 hour = UsageHour::startOf(h.wall.now());
    UsageWrite batch;
    batch.rows = {{"adapter0", today, 123456, 7890}, {"adapter1", today, 1, 2}};
    batch.hours = {{"adapter0", hour, 123456, 7890}, {"adapter1", hour, 1, 2}};
    batch.hoursFrom = hour - UsageHour::Kept * UsageHour::HourMs;
    if (programs)
        for (int p = 0; p < 20; ++p) {
            batch.programDays.append(
                {"adapter0", today, 0, QStringLiteral("program-%1").arg(p), false, 5000, 300});
            batch.programHours.append(
                {"adapter0", {}, hour, QStringLiteral("program-%1").arg(p), false, 5000, 300});
        }
    store.add({}); // opened once, as the program keeps it open
    for (auto _ : state)
        if (!store.write(batch).ok)
            state.SkipWithError("write failed");
}
BENCHMARK(BM_OneWrite)
    ->ArgName("programs")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

void BM_OpenUsageWindow(benchmark::State& state) {
    History& h = history(state.range(0) != 0);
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
    ->ArgName("programs")
    ->Arg(0)
    ->Arg(1)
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
