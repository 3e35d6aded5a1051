#pragma once

#include <cstdint>

// A clock that never goes back, in nanoseconds from an arbitrary origin.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t nowNs() const = 0;
};
