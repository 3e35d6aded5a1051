#pragma once

#include <QString>
#include <functional>

// Follows the interface that carries the active connection (the default route).
class RouteWatcher {
public:
    virtual ~RouteWatcher() = default;
    // The interface now, named as the interface table names it (the name on Linux, the
    // adapter's description on Windows); empty while there is no usable default route.
    virtual QString activeInterface() const = 0;
    // Called when activeInterface() changes, from the event loop.
    std::function<void()> changed;
};
