#pragma once

#include "platform/WallClock.h"

// The system's local time.
class SystemWallClock : public WallClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
