#pragma once

#include <QDateTime>

// The calendar clock: what the user's wall clock says now. It can jump (set back, DST, a
// suspend), so nothing measures time with it; it only names days.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;
    // The same instant in milliseconds since 1970 UTC, where that costs less than now().
    virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
};
