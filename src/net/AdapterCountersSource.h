#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One interface's 64-bit octet counters, named as the interface table names it (the name on
// Linux, the description on Windows).
struct AdapterCounters {
    std::string name;
    std::uint32_t index = 0;
    std::uint64_t download = 0;
    std::uint64_t upload = 0;
    // A network card: neither the loopback nor a link made in software (a bridge, a tunnel, a
    // veth), whose bytes also cross a physical link or never leave the machine.
    bool physical = false;

    bool operator==(const AdapterCounters&) const = default;
};

// Every interface's counters in one read of the system's table: what the usage history counts,
// whichever adapter the window shows.
class AdapterCountersSource {
public:
    virtual ~AdapterCountersSource() = default;
    // False when the system refused the read; rows is then empty.
    virtual bool readAll(std::vector<AdapterCounters>& rows) = 0;
};
