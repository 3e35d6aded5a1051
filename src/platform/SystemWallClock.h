#pragma once

#include "platform/WallClock.h"

// The system's local time.
class SystemWallClock : public WallClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    // No time zone lookup, which reads the zone's file.
    qint64 msecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
};
