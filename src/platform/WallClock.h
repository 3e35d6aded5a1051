#pragma once

#include <QDateTime>

// The calendar clock: what the user's wall clock says now. It can jump (set back, DST, a
// suspend), so nothing measures time with it; it only names days.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;
};
