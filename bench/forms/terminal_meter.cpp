// The yardstick for a hidden meter: a terminal meter as ifstat is one, reading one interface's
// counters from /proc/net/dev once a second and printing the download and upload rate. A meter
// that only keeps a tray icon should cost no more than this, in the same run.
//   wt_terminal_meter INTERFACE
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

bool readCounters(const std::string& name, long long& in, long long& out) {
    std::FILE* f = std::fopen("/proc/net/dev", "r");
    if (!f)
        return false;
    char line[512];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f)) {
        char* colon = std::strchr(line, ':');
        if (!colon)
            continue;
        *colon = '\0';
        const char* start = line;
        while (*start == ' ')
            ++start;
        if (name != start)
            continue;
        long long skip = 0;
        found = std::sscanf(colon + 1, "%lld %lld %lld %lld %lld %lld %lld %lld %lld", &in, &skip,
                            &skip, &skip, &skip, &skip, &skip, &skip, &out) == 9;
    }
    std::fclose(f);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wt_terminal_meter INTERFACE\n");
        return 2;
    }
    const std::string name = argv[1];
    long long lastIn = 0, lastOut = 0;
    readCounters(name, lastIn, lastOut);
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (;;) {
        ++next.tv_sec;
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        long long in = 0, out = 0;
        if (!readCounters(name, in, out))
            continue;
        std::printf("%s  in %10.2f KB/s  out %10.2f KB/s\n", name.c_str(),
                    double(in - lastIn) / 1024, double(out - lastOut) / 1024);
        std::fflush(stdout);
        lastIn = in;
        lastOut = out;
    }
}
