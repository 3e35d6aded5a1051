#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The kernel's network interfaces through rtnetlink (RTM_GETLINK), with the 64-bit counters of
// IFLA_STATS64.
namespace RtnlLinks {

struct Link {
    std::string name;
    std::uint32_t index = 0;
    std::uint32_t flags = 0; // IFF_*
    std::uint64_t rxBytes = 0;
    std::uint64_t txBytes = 0;
    bool wide = false; // the counters came from IFLA_STATS64
};

// Every interface of the calling thread's network namespace; false when the kernel refused.
bool dump(std::vector<Link>& links);
// One interface by index; false when it does not exist (any more).
bool get(std::uint32_t index, Link& link);

} // namespace RtnlLinks
