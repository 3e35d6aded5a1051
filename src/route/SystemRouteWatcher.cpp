#include "route/SystemRouteWatcher.h"

#ifndef _WIN32
#include "route/LinuxRouteWatcher.h"
#endif

std::unique_ptr<RouteWatcher> makeSystemRouteWatcher() {
#ifdef _WIN32
    return nullptr;
#else
    auto watcher = std::make_unique<LinuxRouteWatcher>();
    // Without the notification socket nothing could be followed: no Automatic entry then.
    if (!watcher->listening())
        return nullptr;
    return watcher;
#endif
}
