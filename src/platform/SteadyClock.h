/*
 * Provides MonotonicClock from the standard library's steady clock, without state of its own.
 */
#pragma once

#include "platform/MonotonicClock.h"

class SteadyClock : public MonotonicClock {
public:
    std::int64_t nowNs() const override;
};
