#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class WinRouteNotification;

// What the Win32 calls answer while the Windows watcher's Qt side runs on Linux: the stand-in
// definitions of WinBestInterface and WinRouteNotification read and register here.
namespace WinRouteStandIn {

struct System {
    std::mutex lock; // held while a "system thread" calls back, as the real cancel waits for it
    std::uint32_t ipv4 = 0;
    std::uint32_t ipv6 = 0;
    std::map<std::uint32_t, std::string> table;
    bool notifies = true;
    WinRouteNotification* registered = nullptr;
};

System& state();
// Calls the registered notification back, as the system's thread does; false when none is.
bool callBack();

} // namespace WinRouteStandIn
