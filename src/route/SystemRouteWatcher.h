#pragma once

#include "route/RouteWatcher.h"

#include <memory>

// The system's watcher of the default route; none where the platform has none yet (Windows).
std::unique_ptr<RouteWatcher> makeSystemRouteWatcher();
