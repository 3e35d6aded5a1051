// What one read of the Applications window costs with 10,000 TCP sockets in the namespace
// (5,000 connections over the loopback, half IPv4, half IPv6, held by this program), beside the
// yardstick `ss -tin` reading the same sockets in the same run: the socket table's dump alone,
// a whole step of the attribution (dump, closed reports, addresses, ledger, grouping) on a
// quiet machine, the scan of /proc that a new socket costs, and ss run as a program whose
// output goes to /dev/null. The program moves into a network namespace of its own. Needs root.
#include "apps/AppsMeter.h"
#include "apps/LinuxAdapterAddresses.h"
#include "apps/LinuxSocketTable.h"
#include "apps/OwnerMap.h"
#include "apps/ProcProcesses.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Connections = 5000;
std::vector<int> descriptors; // both ends of every connection, open for the whole run

int listener(int family) {
    const int fd = socket(family, SOCK_STREAM, 0);
    sockaddr_storage ss{};
    socklen_t len;
    if (family == AF_INET) {
        auto* a = reinterpret_cast<sockaddr_in*>(&ss);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        len = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        len = sizeof *a;
    }
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0 || listen(fd, 4096) != 0)
        return -1;
    return fd;
}

// Connects count clients to the listener, accepts them and moves a few bytes each way, so that
// every socket has counters.
bool connectAll(int family, int count) {
    const int l = listener(family);
    if (l < 0)
        return false;
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    getsockname(l, reinterpret_cast<sockaddr*>(&ss), &len);
    for (int i = 0; i < count; ++i) {
        const int c = socket(family, SOCK_STREAM, 0);
        if (c < 0 || connect(c, reinterpret_cast<sockaddr*>(&ss), len) != 0)
            return false;
        const int s = accept(l, nullptr, nullptr);
        char byte[64] = {};
        if (s < 0 || write(c, byte, sizeof byte) != sizeof byte ||
            read(s, byte, sizeof byte) != sizeof byte || write(s, byte, 16) != 16 ||
            read(c, byte, 16) != 16)
            return false;
        descriptors.push_back(c);
        descriptors.push_back(s);
    }
    close(l);
    return true;
}

std::uint32_t inode(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? std::uint32_t(st.st_ino) : 0;
}

bool prepare() {
    // Both ends of every connection are open here: the descriptors' limit as high as allowed.
    rlimit r;
    getrlimit(RLIMIT_NOFILE, &r);
    r.rlim_cur = r.rlim_max;
    return setrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur > 2 * Connections + 64 &&
           unshare(CLONE_NEWNET) == 0 && std::system("ip link set lo up") == 0 &&
           connectAll(AF_INET, Connections / 2) && connectAll(AF_INET6, Connections / 2);
}

void BM_SocketTable_read(benchmark::State& state) {
    LinuxSocketTable table;
    std::vector<TcpSocket> rows;
    for (auto _ : state) {
        if (!table.read(rows))
            state.SkipWithError("the dump failed");
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["sockets"] = double(rows.size());
}
BENCHMARK(BM_SocketTable_read)->Unit(benchmark::kMillisecond)->UseRealTime();

// A refresh of the window while no socket comes or goes: no scan of /proc.
void BM_AppsMeter_step(benchmark::State& state) {
    LinuxSocketTable table;
    ProcProcesses processes;
    LinuxAdapterAddresses addresses;
    AppsMeter meter({table, processes, addresses});
    meter.step(QStringLiteral("lo"), {});
    const int scans = meter.scans();
    AppsSample sample;
    for (auto _ : state) {
        sample = meter.step(QStringLiteral("lo"), {});
        benchmark::DoNotOptimize(sample.programs.data());
    }
    if (meter.scans() != scans)
        state.SkipWithError("a quiet step scanned /proc");
    state.counters["connections"] =
        sample.programs.isEmpty() ? 0 : double(sample.programs.front().connections);
}
BENCHMARK(BM_AppsMeter_step)->Unit(benchmark::kMillisecond)->UseRealTime();

// What looking for new connections costs: the system's count of connections opened, read on
// the ticks that bring traffic while the history per program is kept.
void BM_OpenedCount(benchmark::State& state) {
    LinuxSocketTable table;
    std::uint64_t opened = 0;
    for (auto _ : state)
        if (!table.openedCount(opened))
            state.SkipWithError("no count of opened connections");
    benchmark::DoNotOptimize(opened);
}
BENCHMARK(BM_OpenedCount)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a new socket costs once: every process of the user read anew (this one holds 10,000).
void BM_OwnerMap_rebuild(benchmark::State& state) {
    ProcProcesses processes;
    OwnerMap owners(processes);
    for (auto _ : state)
        owners.rebuild();
    if (!owners.find(std::uint32_t(descriptors.empty() ? 0 : inode(descriptors.front()))))
        state.SkipWithError("the scan did not find this program's sockets");
}
BENCHMARK(BM_OwnerMap_rebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: `ss -tin` over the same sockets, its output thrown away. Its cost is the real
// time, and its own CPU time (user and system) in the counter ss_cpu_ms: the CPU column counts
// this process only, which waits.
void BM_ss_tin(benchmark::State& state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char ss[] = "ss", tin[] = "-tin";
    char* argv[] = {ss, tin, nullptr};
    double cpu = 0;
    for (auto _ : state) {
        pid_t pid;
        int status = 0;
        rusage usage{};
        if (posix_spawnp(&pid, "ss", &actions, nullptr, argv, environ) != 0 ||
            wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("ss failed");
        cpu += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["ss_cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ss_tin)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (geteuid() != 0) {
        std::fprintf(stderr, "needs root for a network namespace of its own\n");
        return 77;
    }
    if (!prepare()) {
        std::fprintf(stderr, "cannot open %d connections here\n", Connections);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
