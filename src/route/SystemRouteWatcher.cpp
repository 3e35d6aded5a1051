#include "route/SystemRouteWatcher.h"

#ifdef _WIN32
#include "route/WinBestInterface.h"
#include "route/WindowsRouteWatcher.h"
#else
#include "route/LinuxRouteWatcher.h"
#endif

std::unique_ptr<RouteWatcher> makeSystemRouteWatcher() {
#ifdef _WIN32
    // A system that answers neither family, not even with "no route", has nothing to follow.
    if (!WinBestInterface::answers())
        return nullptr;
    return std::make_unique<WindowsRouteWatcher>();
#else
    auto watcher = std::make_unique<LinuxRouteWatcher>();
    // Without the notification socket nothing could be followed: no Automatic entry then.
    if (!watcher->listening())
        return nullptr;
    return watcher;
#endif
}
