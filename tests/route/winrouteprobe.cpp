// Runs the Windows route watcher's plain C++ parts on a Windows system (wine in the tests).
//   winrouteprobe.exe                 the best interface is an adapter of the table (or there is
//                                     no route); the notification registers and cancels
//   winrouteprobe.exe expect TEXT     the active adapter is TEXT ("" for none)
//   winrouteprobe.exe follow A B      A now; prints "ready", then B within 20 s (asked again
//                                     every 100 ms, as the watcher does without notifications)
// Exits 1 on a failed check.
#include "net/IfTableRows.h"
#include "net/WinIfCounterReader.h"
#include "net/WinIfTable.h"
#include "route/WinBestInterface.h"
#include "route/WinRouteNotification.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

// The descriptions as the program's table reader stores them (without the field's NUL).
std::vector<std::string> tableDescriptions() {
    WinIfTable table;
    std::uint32_t size = 0;
    table.GetIfTable(nullptr, &size, false);
    std::vector<std::uint8_t> buffer(size);
    std::vector<std::string> texts;
    if (table.GetIfTable(buffer.data(), &size, false) != IfTableLayout::NoError)
        return texts;
    for (std::uint32_t i = 0; i < IfTableRows::count(buffer.data(), buffer.size()); ++i) {
        const std::string d = IfTableRows::row(buffer.data(), i).descr;
        texts.push_back(d.empty() ? d : d.substr(0, d.size() - 1));
    }
    return texts;
}

void bestInterfaceIsInTheTable() {
    using Family = BestInterfaceSource::Family;
    WinBestInterface source;
    std::uint32_t v4 = 0, v6 = 0;
    const std::uint32_t rc4 = WinBestInterface::ask(Family::IPv4, v4);
    const std::uint32_t rc6 = WinBestInterface::ask(Family::IPv6, v6);
    const std::string active = source.activeDescription();
    std::printf("IPv4: status %u index %u; IPv6: status %u index %u; active '%s'\n", rc4, v4, rc6,
                v6, active.c_str());
    check(WinBestInterface::answers(), "GetBestInterfaceEx answers at least one family");
    if (active.empty()) {
        std::printf("no route\n");
        check(v4 == 0 && v6 == 0, "no route: neither family has an index");
        return;
    }
    const std::uint32_t index = v4 != 0 ? v4 : v6;
    bool listed = false;
    for (const std::string& text : tableDescriptions())
        listed = listed || text == active;
    check(listed, "the active adapter is a row of the interface table");
    const IfCounters c = WinIfCounterReader().read(active);
    check(c.present && c.index == index, "the counter reader finds it under the same index");
}

void notificationRegistersAndCancels() {
    std::atomic<int> calls{0};
    const auto start = std::chrono::steady_clock::now();
    bool notifies = false;
    std::uint32_t status = 0;
    for (int i = 0; i < 50; ++i) {
        WinRouteNotification n([&] { ++calls; });
        notifies = n.notifies();
        status = n.status();
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    std::printf("NotifyRouteChange2: status %u, %s; 50 registered and cancelled in %lld ms, %d "
                "callbacks\n",
                status, notifies ? "notifies" : "no handle: the watcher asks again each second",
                (long long)ms, calls.load());
    check(ms < 5000, "registering and cancelling does not hang");
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    WinBestInterface source;
    if (mode == "expect" && argc == 3) {
        const std::string active = source.activeDescription();
        std::printf("active '%s', expected '%s'\n", active.c_str(), argv[2]);
        check(active == argv[2], "the active adapter");
    } else if (mode == "follow" && argc == 4) {
        check(source.activeDescription() == argv[2], "the active adapter before the move");
        std::printf("ready\n");
        std::fflush(stdout);
        bool followed = false;
        for (int i = 0; i < 200 && !followed; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            followed = source.activeDescription() == argv[3];
        }
        std::printf("active '%s' after the move\n", source.activeDescription().c_str());
        check(followed, "the active adapter after the move");
    } else {
        bestInterfaceIsInTheTable();
        notificationRegistersAndCancels();
    }
    std::printf("%s\n", failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
