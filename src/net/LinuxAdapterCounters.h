#pragma once

#include "net/AdapterCountersSource.h"
#include "net/RtnlLinkEvents.h"

#include <unordered_map>

namespace RtnlLinks {
struct Link;
}

// Every link of the network namespace: the counters from one RTM_GETSTATS dump (a few hundred
// bytes a link), the name and kind of a link learned once per index and forgotten when the
// kernel tells of a change to it. The plain RTM_GETLINK dump is the fallback and the reference.
// It reads the network namespace it was made in (the news come from there).
class LinuxAdapterCounters : public AdapterCountersSource {
public:
    bool readAll(std::vector<AdapterCounters>& rows) override;

    // Every link and its counters from one RTM_GETLINK dump: what readAll() must equal.
    static bool readByDump(std::vector<AdapterCounters>& rows);
    // Links learned and kept (for tests and benchmarks).
    std::size_t known() const { return m_known.size(); }

    // More unknown links than this are learned from one dump rather than one request each.
    static constexpr std::size_t LearnOneByOne = 8;

private:
    struct Kind {
        std::string name;
        bool physical = false;
    };
    // RTM_GETSTATS and what is known; false when any part failed (nothing is left out).
    bool readFast(std::vector<AdapterCounters>& rows);
    static AdapterCounters row(const RtnlLinks::Link& l);
    void remember(const RtnlLinks::Link& l);

    RtnlLinkEvents m_events;
    std::unordered_map<std::uint32_t, Kind> m_known;
};
