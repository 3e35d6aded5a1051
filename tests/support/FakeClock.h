#pragma once

#include "platform/MonotonicClock.h"

// A clock the test moves by hand.
class FakeClock : public MonotonicClock {
public:
    std::int64_t now = 1'000'000'000;
    std::int64_t nowNs() const override { return now; }
    void advanceMs(double ms) { now += std::int64_t(ms * 1e6); }
};
