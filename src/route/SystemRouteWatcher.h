#pragma once

#include "route/RouteWatcher.h"

#include <memory>

// The system's watcher of the default route; none where the system cannot tell it.
std::unique_ptr<RouteWatcher> makeSystemRouteWatcher();
