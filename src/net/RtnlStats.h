#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Every link's 64-bit counters through RTM_GETSTATS with only IFLA_STATS_LINK_64 asked for: a
// few hundred bytes a link, where an RTM_GETLINK dump sends names, flags, link info and more.
namespace RtnlStats {

struct LinkCounters {
    std::uint32_t index = 0;
    std::uint64_t rxBytes = 0;
    std::uint64_t txBytes = 0;
    // The kernel sent the 64-bit block; without it the counters are unknown (0 here).
    bool known = false;
};

// Every link of the calling thread's network namespace; false when the kernel refused (a kernel
// without RTM_GETSTATS) or an answer was broken. A link whose 64-bit block is missing or short
// is listed with known false.
bool dump(std::vector<LinkCounters>& links);
// One read of RTM_GETSTATS answers, every link it names added to links; false when the read is
// broken (its messages do not all fit, or a message names no link).
bool parse(const void* buffer, std::size_t size, std::vector<LinkCounters>& links);

} // namespace RtnlStats
