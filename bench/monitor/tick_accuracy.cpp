// Accuracy of the sampling tick against the kernel's own counters. The program makes its own
// network namespaces and veth pair, sends paced UDP of known size through it and runs the real
// tick (the one-adapter reader, steady clock, precise QTimer) in a child process that it can
// freeze, while a thread samples the kernel's 64-bit counter on its own as the ground truth. Needs
// root.
#include "BenchProcess.h"
#include "TruthSampler.h"

#include "app/ModWiretach.h"
#include "monitor/TrafficMonitor.h"
#include "net/LinuxIfCounterReader.h"
#include "net/LinuxIfTable.h"
#include "platform/SteadyClock.h"
#include "support/FakeMessageBoxes.h"
#include "support/FixedGraphFeed.h"
#include "support/TestNetns.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

// Both the meter's timer period and the interval that evaluate() assumes for its nominal-interval
// figure.
constexpr int IntervalMs = 1000;
constexpr int HeaderBytes = TestNetns::HeaderBytes;

// Reads the clock TruthSampler stamps its samples with, CLOCK_MONOTONIC, which also drives the
// sleeps below.
std::int64_t nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Takes an absolute time; one already past returns at once, which lets a late sender or freezer
// catch up with its schedule.
void sleepUntil(std::int64_t t) {
    const timespec ts{time_t(t / 1'000'000'000), long(t % 1'000'000'000)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
}

// --- Child: the meter -----------------------------------------------------------------------

int runMeter(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    LinuxIfTable table;
    FakeMessageBoxes boxes;
    SteadyClock clock;
    LinuxIfCounterReader counters; // the program's own one-adapter reader
    ModWiretach mod(table, boxes, clock, dir.path(), &counters);
    mod.settings.InterfaceDescription = QStringLiteral("wt0");
    mod.settings.Speed = 1;
    mod.settings.Average = 100;
    mod.settings.ShowGraphIn = mod.settings.ShowGraphOut = true;
    FixedGraphFeed graph;
    TrafficMonitor monitor(mod, graph);
    // Each tick becomes one line: read time, sent rate, read duration and the CPU time of the
    // whole process so far. runCase() parses the fields in this order, so both must change
    // together.
    QObject::connect(&monitor, &TrafficMonitor::ticked, [&monitor](const TickFigures& f) {
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        char line[128];
        const int n =
            std::snprintf(line, sizeof line, "%lld %.6f %lld %lld\n",
                          static_cast<long long>(monitor.stats().ReadAtNs), double(f.RateOut),
                          static_cast<long long>(monitor.stats().ReadSpanNs),
                          static_cast<long long>(cpu.tv_sec * 1'000'000'000LL + cpu.tv_nsec));
        // Written straight to the pipe, without stdio buffering, so the parent gets each tick as
        // it happens. A short or failed write ends the meter.
        if (write(STDOUT_FILENO, line, std::size_t(n)) != n)
            QCoreApplication::exit(1);
    });
    monitor.start(IntervalMs);
    return app.exec();
}

// --- Child: paced traffic -------------------------------------------------------------------

// Sends frames of frameBytes on the wire at bytesPerSecond, on for onMs and off for offMs
// (offMs 0: steady), each frame at its own due time.
int runSender(double bytesPerSecond, int frameBytes, int onMs, int offMs) {
    // Cuts the kernel's timer slack to 1 ns. At 2 MiB/s, frames of 512 bytes are due every 244 us,
    // so the default slack of 50 us would be a large part of each gap.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(9);
    inet_pton(AF_INET, "10.99.0.2", &to.sin_addr);
    // The headers are taken off so that the pacing below counts whole frames. frameBytes must not
    // be less than HeaderBytes, or the size would wrap.
    const std::vector<char> payload(std::size_t(frameBytes - HeaderBytes), 'x');
    const double framesPerNs = bytesPerSecond / frameBytes / 1e9;
    const std::int64_t on = std::int64_t(onMs) * 1'000'000, period = on + offMs * 1'000'000LL;
    const std::int64_t start = nowNs();
    for (std::int64_t sent = 0;; ++sent) {
        // The wall time at which this frame is due, counting on-time only.
        const std::int64_t onTime = std::int64_t(double(sent) / framesPerNs);
        // Spreads on-time over the bursts: with 1300 ms on and 1700 ms off, a frame due at 2000 ms
        // of on-time falls in the second burst, at 3000 + 700 = 3700 ms. Steady traffic must take
        // the first branch, since its onMs may be 0 and would divide by zero.
        const std::int64_t wall = offMs == 0 ? onTime : onTime / on * period + onTime % on;
        sleepUntil(start + wall);
        sendto(fd, payload.data(), payload.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
}

int runSpin() {
    // volatile keeps the compiler from dropping the loop's work.
    volatile std::uint64_t x = 0;
    for (;;)
        x = x + 1;
}

// --- The benchmark --------------------------------------------------------------------------

// Freezes the meter for freezeMs every periodMs through the cgroup v1 freezer (SIGSTOP where
// there is none).
class Freezer {
public:
    Freezer(pid_t pid, int periodMs, int freezeMs) : m_pid(pid) {
        m_dir = "/sys/fs/cgroup/freezer/wt-bench-" + std::to_string(getpid());
        // The cgroup is used only if its directory could be made and the process moved into it;
        // otherwise freeze() falls back to signals.
        m_cgroup = mkdir(m_dir.c_str(), 0755) == 0 && put("cgroup.procs", std::to_string(pid));
        m_thread = std::thread([this, periodMs, freezeMs] {
            // Counts from a fixed start, so the freezes do not drift: with 3300 and 700 the meter
            // is frozen from 3.3 to 4.0 s, then from 6.6 to 7.3 s.
            for (std::int64_t next = nowNs() + periodMs * 1'000'000LL; !m_stop;
                 next += periodMs * 1'000'000LL) {
                sleepUntil(next);
                // The stop flag may have been set during the sleep; without this check one more
                // freeze would follow.
                if (m_stop)
                    break;
                freeze(true);
                sleepUntil(next + freezeMs * 1'000'000LL);
                freeze(false);
                ++freezes;
            }
        });
    }
    ~Freezer() {
        m_stop = true;
        // May wait for the rest of the current sleep, so up to a whole period.
        m_thread.join();
        // After the join nothing can freeze the process again, so it is left running for whoever
        // ends it.
        freeze(false);
    }
    bool usesCgroup() const { return m_cgroup; }
    std::atomic<int> freezes{0};

private:
    bool put(const std::string& file, const std::string& text) {
        std::ofstream f(m_dir + "/" + file);
        f << text;
        // Pushes the text to the kernel now, so that a refused write shows in the returned stream
        // state.
        f.flush();
        return bool(f);
    }
    void freeze(bool on) {
        if (m_cgroup)
            put("freezer.state", on ? "FROZEN" : "THAWED");
        else
            kill(m_pid, on ? SIGSTOP : SIGCONT);
    }

    pid_t m_pid;
    std::string m_dir;
    bool m_cgroup = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// One traffic pattern and its conditions. offMs 0 means steady traffic, and then onMs is not used
// for pacing. A goalMean counts only beside a goalWorst above 0.
struct Case {
    const char* name;
    double bytesPerSecond;
    int frameBytes;
    int onMs, offMs;
    int seconds;
    bool freeze, busy;
    double goalMean, goalWorst; // per cent; 0: no goal
};

// One line of the meter's output. The rate is compared as KB/s of 1024 bytes, and cpuNs is a
// running total, so only differences of it mean anything.
struct Tick {
    std::int64_t readAt;
    double rate;
    std::int64_t spanNs; // how long the meter's read took
    std::int64_t cpuNs;
};

// Runs one case from start to teardown and returns the meter's ticks in the order they arrived.
// Traffic and load start 300 ms ahead of the meter, so that they are under way before its first
// tick.
std::vector<Tick> runCase(const Case& c, std::string& note) {
    // Serves only as the children's argv[0]; BenchProcess runs /proc/self/exe whatever this says.
    const std::string self = "wt_tick_accuracy";
    BenchProcess sender({self, "--send", std::to_string(c.bytesPerSecond),
                         std::to_string(c.frameBytes), std::to_string(c.onMs),
                         std::to_string(c.offMs)},
                        false);
    std::vector<std::unique_ptr<BenchProcess>> spinners;
    for (int i = 0; c.busy && i < 2; ++i)
        spinners.push_back(
            std::make_unique<BenchProcess>(std::vector<std::string>{self, "--spin"}, false));
    usleep(300'000);
    BenchProcess meter({self, "--meter"}, true);
    std::unique_ptr<Freezer> freezer;
    if (c.freeze)
        freezer = std::make_unique<Freezer>(meter.pid(), 3300, 700);

    std::vector<Tick> ticks;
    std::string pending;
    // Half a second beyond the nominal length leaves time for the last tick: a case of 20 s
    // listens for 20.5 s.
    const std::int64_t end = nowNs() + (c.seconds * 1000LL + 500) * 1'000'000;
    while (nowNs() < end) {
        pollfd p{meter.outputFd(), POLLIN, 0};
        // The short timeout brings the loop back to its end check even while the meter is frozen
        // and silent.
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buf[4096];
        const ssize_t n = read(meter.outputFd(), buf, sizeof buf);
        if (n <= 0)
            break;
        pending.append(buf, std::size_t(n));
        // A read may end in the middle of a line; the unfinished tail stays in pending until the
        // next read completes it.
        for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
            std::istringstream line(pending.substr(0, eol));
            pending.erase(0, eol + 1);
            Tick t{};
            line >> t.readAt >> t.rate >> t.spanNs >> t.cpuNs;
            ticks.push_back(t);
        }
    }
    // The freezer goes before the meter is stopped: a process in a frozen cgroup does not act on
    // SIGTERM, and stop() would wait for it.
    if (freezer) {
        note = std::to_string(freezer->freezes) + " freezes of 700 ms through " +
               (freezer->usesCgroup() ? "the cgroup freezer" : "SIGSTOP (no cgroup freezer)");
        freezer.reset();
    }
    meter.stop();
    for (auto& s : spinners)
        s->stop();
    sender.stop();
    // A cgroup directory can be removed only when empty, hence after the meter has been reaped.
    // Its name depends only on this process's pid, so a leftover would make the mkdir of a later
    // Freezer fail.
    if (c.freeze)
        rmdir(("/sys/fs/cgroup/freezer/wt-bench-" + std::to_string(getpid())).c_str());
    return ticks;
}

// Errors are in per cent; cpuPerHour is the meter's CPU seconds per hour of running.
struct Result {
    double mean = 0, worst = 0, nominalWorst = 0, cpuPerHour = 0;
    int ticks = 0;
};

// Compares each shown rate with the true counter's growth between the same two read times. The
// first tick has no window before it, and a window whose ends the truth does not cover is left out
// of all figures.
Result evaluate(const Case& c, const std::vector<Tick>& ticks, const TruthSampler& truth) {
    Result r;
    double sum = 0;
    const double level = c.bytesPerSecond / 1024; // KB/s while sending
    for (std::size_t k = 1; k < ticks.size(); ++k) {
        const Tick& a = ticks[k - 1];
        const Tick& b = ticks[k];
        double ca = 0, cb = 0;
        std::int64_t gapA = 0, gapB = 0;
        if (!truth.at(a.readAt, ca, gapA) || !truth.at(b.readAt, cb, gapB))
            continue;
        const double seconds = double(b.readAt - a.readAt) / 1e9;
        const double trueRate = (cb - ca) / 1024 / seconds;
        // Bursts: the error relative to the burst level, since a window may hold little traffic.
        const double base = c.offMs ? level : trueRate;
        const double err = std::abs(b.rate - trueRate) / base * 100;
        // What a meter would show if it divided the same bytes by the set interval instead of the
        // measured time. For a 1.7 s window at a true 2048 KB/s that is 3481.6 KB/s, an error of
        // 70 %.
        const double nominal = b.rate * seconds / (IntervalMs / 1000.0);
        const double nominalErr = std::abs(nominal - trueRate) / base * 100;
        std::printf(
            "  tick %3zu  window %.4f s  shown %11.3f KB/s  true %11.3f KB/s  error %7.4f %%"
            "  (nominal-interval meter %6.2f %%)  read %.2f ms, truth gap %.2f ms\n",
            k, seconds, b.rate, trueRate, err, nominalErr, double(b.spanNs) / 1e6,
            double(std::max(gapA, gapB)) / 1e6);
        sum += err;
        r.worst = std::max(r.worst, err);
        r.nominalWorst = std::max(r.nominalWorst, nominalErr);
        ++r.ticks;
    }
    r.mean = r.ticks ? sum / r.ticks : 0;
    // Starts at the second tick, which leaves out the CPU time of starting up. 2 ms of CPU per
    // second gives 7.2 s per hour. Three ticks are needed for two different ends.
    if (ticks.size() > 2)
        r.cpuPerHour = double(ticks.back().cpuNs - ticks[1].cpuNs) /
                       double(ticks.back().readAt - ticks[1].readAt) * 3600;
    return r;
}

// Returns 0 when every goal of the cases run is met, 2 when one is missed, 1 when the setup fails
// and 77 without root.
int runBenchmark(const std::string& only) {
    if (geteuid() != 0) {
        std::fprintf(stderr, "wt_tick_accuracy needs root: it makes network namespaces, a veth "
                             "pair and a freezer cgroup. Nothing was measured.\n");
        return 77;
    }
    TestNetns net;
    if (!net.setUp()) {
        std::fprintf(stderr, "cannot make the namespaces: %s\n", qPrintable(net.error()));
        return 1;
    }
    // Comes after setUp(), because the constructor probes for wt0 and ok() is false if it is not
    // there yet.
    TruthSampler truth("wt0");
    if (!truth.ok()) {
        std::fprintf(stderr, "cannot read the kernel counter of wt0\n");
        return 1;
    }
    const double KiB = 1024, MiB = 1024 * 1024;
    // The last two numbers are the mean and worst goals. The bursts have neither and are only
    // reported; the frozen and busy cases are held to their worst tick alone.
    const Case cases[] = {
        {"steady 256 KiB/s", 256 * KiB, 128, 0, 0, 20, false, false, 0.05, 0.3},
        {"steady 2 MiB/s", 2 * MiB, 512, 0, 0, 20, false, false, 0.05, 0.3},
        {"steady 20 MiB/s", 20 * MiB, 1514, 0, 0, 20, false, false, 0.05, 0.3},
        {"bursts of 2 MiB/s, 1.3 s on, 1.7 s off", 2 * MiB, 512, 1300, 1700, 20, false, false, 0,
         0},
        {"2 MiB/s, meter frozen 700 ms every 3.3 s", 2 * MiB, 512, 0, 0, 30, true, false, 0, 0.5},
        {"2 MiB/s, both cores busy", 2 * MiB, 512, 0, 0, 20, false, true, 0, 2.0},
    };
    std::vector<std::pair<const Case*, Result>> results;
    for (const Case& c : cases) {
        if (!only.empty() && std::string(c.name).find(only) == std::string::npos)
            continue;
        std::printf("%s\n", c.name);
        std::fflush(stdout);
        std::string note;
        const std::vector<Tick> ticks = runCase(c, note);
        usleep(50'000); // truth samples after the last tick
        const Result r = evaluate(c, ticks, truth);
        if (!note.empty())
            std::printf("  (%s)\n", note.c_str());
        // Keeps a pointer into cases, which outlives the results.
        results.emplace_back(&c, r);
        std::fflush(stdout);
    }
    std::printf("\n%-42s %6s %10s %10s %14s %12s %s\n", "case", "ticks", "mean %", "worst %",
                "nominal worst", "CPU s/hour", "goal");
    bool allMet = true;
    for (const auto& [c, r] : results) {
        std::string goal = "-";
        // Without a goal the column keeps its dash and the exit code is unaffected.
        if (c->goalWorst > 0) {
            const bool met = r.worst <= c->goalWorst && (c->goalMean == 0 || r.mean <= c->goalMean);
            allMet = allMet && met;
            char g[80];
            if (c->goalMean > 0)
                std::snprintf(g, sizeof g, "%s (mean <= %.2f, worst <= %.1f)",
                              met ? "met" : "MISSED", c->goalMean, c->goalWorst);
            else
                std::snprintf(g, sizeof g, "%s (worst <= %.1f)", met ? "met" : "MISSED",
                              c->goalWorst);
            goal = g;
        }
        std::printf("%-42s %6d %10.4f %10.4f %13.2f%% %12.3f %s\n", c->name, r.ticks, r.mean,
                    r.worst, r.nominalWorst, r.cpuPerHour, goal.c_str());
    }
    return allMet ? 0 : 2;
}

} // namespace

// One executable plays every role: runCase() starts it again with a mode word, and a plain start
// runs the benchmark. --send needs exactly four numbers after it, in the order runCase() passes
// them.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--meter")
        return runMeter(argc, argv);
    if (mode == "--send" && argc == 6)
        return runSender(std::atof(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                         std::atoi(argv[5]));
    if (mode == "--spin")
        return runSpin();
    // An optional argument runs only the cases whose name contains it.
    return runBenchmark(mode);
}
