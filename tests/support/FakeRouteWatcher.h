#pragma once

#include "route/RouteWatcher.h"

// The active connection set by the test; set() announces a change as the real watcher does.
class FakeRouteWatcher : public RouteWatcher {
public:
    QString active;
    QString activeInterface() const override { return active; }
    void set(const QString& name) {
        if (name == active)
            return;
        active = name;
        Q_EMIT changed();
    }
};
