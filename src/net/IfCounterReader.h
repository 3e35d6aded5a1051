#pragma once

#include <cstdint>
#include <string>

// One adapter's octet counters at one moment.
struct IfCounters {
    bool present = false; // false: no interface has this description now
    std::uint32_t index = 0;
    std::uint64_t inOctets = 0;
    std::uint64_t outOctets = 0;
    // 64-bit counters never wrap in practice: a decrease is a restart.
    bool wide = false;
    std::uint64_t speedBitsPerSecond = 0; // 0: not reported
};

// Reads the counters of one adapter, found by its description (UTF-8). A reader keeps what it
// found, so that asking again for the same adapter costs the same whatever the number of
// interfaces; it looks again by description when the adapter disappears, is renamed or comes
// back with a new index.
class IfCounterReader {
public:
    virtual ~IfCounterReader() = default;
    virtual IfCounters read(const std::string& description) = 0;
};
