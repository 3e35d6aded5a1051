/*
 * Reads the standard steady clock in nanoseconds; its zero point is unspecified, so only
 * differences between readings mean something.
 */
#include "platform/SteadyClock.h"

#include <chrono>

std::int64_t SteadyClock::nowNs() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
