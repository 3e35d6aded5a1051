// What one tick costs to read the chosen adapter, with 5 and with 1,001 interfaces in the
// namespace (lo and 2 or 500 veth pairs; this kernel has no dummy driver). The program moves
// into a network and mount namespace of its own (sysfs mounted anew) and makes the pairs with
// `ip -batch`. Compared: the one-adapter reader the tick uses (sysfs, and its rtnetlink
// fallback), the whole table searched by description (what a tick cost before), and the whole
// tick on the one-adapter reader; every adapter's counters as the usage history reads them
// (RTM_GETSTATS with names and kinds learned once) beside the full RTM_GETLINK dump it used;
// and the usage history's minute (every adapter read, counted and written) beside listing the
// adapters as the options dialog does. Needs root.
#include "app/ModWiretach.h"
#include "monitor/TrafficMonitor.h"
#include "net/CIpHelper.h"
#include "net/LinuxAdapterCounters.h"
#include "net/LinuxIfCounterReader.h"
#include "net/LinuxIfTable.h"
#include "net/TableCounterReader.h"
#include "platform/SteadyClock.h"
#include "platform/SystemWallClock.h"
#include "support/FakeMessageBoxes.h"
#include "support/FixedGraphFeed.h"
#include "usage/CounterCatchUp.h"
#include "usage/SqliteUsageStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace {

int pairs = 0; // veth pairs made so far

bool enterNamespace() {
    return unshare(CLONE_NEWNET | CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) == 0 &&
           umount2("/sys", MNT_DETACH) == 0 && mount("sysfs", "/sys", "sysfs", 0, nullptr) == 0 &&
           std::system("ip link set lo up") == 0;
}

// Grows the namespace to lo plus `wanted` veth pairs, all up.
bool growTo(int wanted) {
    if (wanted <= pairs)
        return true;
    char path[] = "/tmp/wt-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return false;
    std::string batch;
    for (int i = pairs; i < wanted; ++i)
        batch += "link add wtb" + std::to_string(i) + "a type veth peer name wtb" +
                 std::to_string(i) + "b\n";
    for (int i = pairs; i < wanted; ++i)
        batch += "link set wtb" + std::to_string(i) + "a up\nlink set wtb" + std::to_string(i) +
                 "b up\n";
    const bool written = write(fd, batch.data(), batch.size()) == ssize_t(batch.size());
    close(fd);
    const bool ok = written && std::system(("ip -batch " + std::string(path)).c_str()) == 0;
    unlink(path);
    if (ok)
        pairs = wanted;
    return ok;
}

bool prepare(benchmark::State& state) {
    const int interfaces = int(state.range(0));
    if (!growTo((interfaces - 1) / 2)) {
        state.SkipWithError("cannot make the veth pairs");
        return false;
    }
    state.counters["interfaces"] = double(interfaces);
    return true;
}

const std::string Adapter = "wtb1a";

void BM_OneAdapter_sysfs(benchmark::State& state) {
    if (!prepare(state))
        return;
    LinuxIfCounterReader reader;
    if (!reader.read(Adapter).present || !reader.readsSysfs())
        state.SkipWithError("adapter not readable through sysfs");
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(Adapter));
}

void BM_OneAdapter_rtnetlink(benchmark::State& state) {
    if (!prepare(state))
        return;
    LinuxIfCounterReader reader("/nonexistent");
    if (!reader.read(Adapter).present || reader.readsSysfs())
        state.SkipWithError("adapter not readable through rtnetlink");
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(Adapter));
}

void BM_WholeTable(benchmark::State& state) {
    if (!prepare(state))
        return;
    LinuxIfTable table;
    FakeMessageBoxes boxes;
    TableCounterReader reader(table, boxes);
    if (!reader.read(Adapter).present)
        state.SkipWithError("adapter not in the table");
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(Adapter));
}

// The whole tick (reading, rates, histories of 101, scale, averages) as the program runs it.
void BM_Tick(benchmark::State& state) {
    if (!prepare(state))
        return;
    QTemporaryDir dir;
    LinuxIfTable table;
    LinuxIfCounterReader reader;
    FakeMessageBoxes boxes;
    SteadyClock clock;
    ModWiretach mod(table, boxes, clock, dir.path(), &reader);
    mod.settings.InterfaceDescription = QString::fromStdString(Adapter);
    mod.settings.Speed = 2;
    mod.settings.Average = 100;
    FixedGraphFeed graph;
    TrafficMonitor monitor(mod, graph);
    monitor.setInterval(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(monitor.Timer1_Timer());
}

// Every adapter's counters once: the reader the history uses (after its first read, which
// learns every link's name and kind), and the full dump it replaced, in the same run.
void BM_AllCounters_stats(benchmark::State& state) {
    if (!prepare(state))
        return;
    LinuxAdapterCounters counters;
    std::vector<AdapterCounters> rows;
    if (!counters.readAll(rows) || counters.known() != rows.size())
        state.SkipWithError("the counters could not be read");
    for (auto _ : state) {
        counters.readAll(rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["adapters"] = double(rows.size());
}

void BM_AllCounters_dump(benchmark::State& state) {
    if (!prepare(state))
        return;
    std::vector<AdapterCounters> rows;
    for (auto _ : state) {
        if (!LinuxAdapterCounters::readByDump(rows))
            state.SkipWithError("the counters could not be read");
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["adapters"] = double(rows.size());
}

// The usage history's minute: every adapter read, counted against the last read, and written
// with the new baseline in one transaction (a file on this machine's disk; only the adapters
// that moved are rewritten, idle here).
void BM_UsageMinute(benchmark::State& state) {
    if (!prepare(state))
        return;
    QTemporaryDir dir;
    SystemWallClock wall;
    SqliteUsageStore store(dir.path(), wall);
    LinuxAdapterCounters counters;
    CounterBaseline last;
    const bool write = state.range(1) != 0;
    for (auto _ : state) {
        std::vector<AdapterCounters> now;
        if (!counters.readAll(now))
            state.SkipWithError("the counters could not be read");
        const auto step = CounterCatchUp::step(last, &now, "boot", wall.msecsSinceEpoch(),
                                               QDate::currentDate(), true, false);
        last = step.next;
        // The minute's write also adds each moved adapter's bytes to its hour.
        const qint64 hour = UsageHour::startOf(QDateTime::currentDateTime());
        UsageHourRows hours;
        for (const UsageRow& r : step.rows)
            hours.append({r.adapter, hour, r.download, r.upload});
        if (write && !store
                          .write({step.rows,
                                  step.gaps,
                                  {QDate::currentDate()},
                                  last,
                                  hours,
                                  {hour},
                                  hour - UsageHour::Kept * UsageHour::HourMs,
                                  {},
                                  {}})
                          .ok)
            state.SkipWithError("the history could not be written");
    }
}

// The yardstick: listing the adapters as the options dialog does (the classic table's size
// query and fill, and the 64-bit table: three dumps).
void BM_ListAdapters(benchmark::State& state) {
    if (!prepare(state))
        return;
    LinuxIfTable table;
    FakeMessageBoxes boxes;
    CIpHelper helper(table, boxes);
    for (auto _ : state)
        benchmark::DoNotOptimize(helper.Interfaces());
}

} // namespace

// Benchmarks run in the order registered: every case at 5 interfaces before the namespace grows.
BENCHMARK(BM_OneAdapter_sysfs)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneAdapter_rtnetlink)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeTable)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListAdapters)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllCounters_dump)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllCounters_stats)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UsageMinute)->Args({5, 0})->Args({5, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneAdapter_sysfs)->Arg(1001)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneAdapter_rtnetlink)->Arg(1001)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeTable)->Arg(1001)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick)->Arg(1001)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListAdapters)->Arg(1001)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllCounters_dump)->Arg(1001)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllCounters_stats)->Arg(1001)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UsageMinute)->Args({1001, 0})->Args({1001, 1})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (geteuid() != 0 || !enterNamespace()) {
        std::fprintf(stderr, "needs root: makes its own network namespace\n");
        return 77;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
