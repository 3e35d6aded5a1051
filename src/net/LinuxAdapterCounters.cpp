#include "net/LinuxAdapterCounters.h"

#include "net/RtnlLinks.h"
#include "net/RtnlStats.h"

#include <net/if.h>
#include <unordered_set>

AdapterCounters LinuxAdapterCounters::row(const RtnlLinks::Link& l) {
    return {l.name, l.index, l.rxBytes, l.txBytes, (l.flags & IFF_LOOPBACK) == 0 && !l.virtualLink};
}

void LinuxAdapterCounters::remember(const RtnlLinks::Link& l) {
    // A link the kernel sent without a name cannot be told apart: learned again next time.
    if (!l.name.empty())
        m_known[l.index] = {l.name, row(l).physical};
}

bool LinuxAdapterCounters::readByDump(std::vector<AdapterCounters>& rows) {
    rows.clear();
    std::vector<RtnlLinks::Link> links;
    if (!RtnlLinks::dump(links))
        return false;
    rows.reserve(links.size());
    for (const RtnlLinks::Link& l : links)
        rows.push_back(row(l));
    return true;
}

bool LinuxAdapterCounters::readAll(std::vector<AdapterCounters>& rows) {
    // News first: a link renamed, removed or made again under an old index is forgotten before
    // the counters are matched to what was learned of it.
    std::vector<std::uint32_t> changed;
    if (!m_events.take(changed))
        m_known.clear();
    for (const std::uint32_t index : changed)
        m_known.erase(index);
    if (readFast(rows))
        return true;
    // A kernel without RTM_GETSTATS, a broken answer or a link that could not be asked about:
    // the whole dump, one consistent picture. Leaving a link that still exists out of one read
    // would count its whole counter again at the next.
    std::vector<RtnlLinks::Link> links;
    rows.clear();
    if (!RtnlLinks::dump(links))
        return false;
    rows.reserve(links.size());
    for (const RtnlLinks::Link& l : links) {
        remember(l);
        rows.push_back(row(l));
    }
    return true;
}

bool LinuxAdapterCounters::readFast(std::vector<AdapterCounters>& rows) {
    rows.clear();
    std::vector<RtnlStats::LinkCounters> stats;
    if (!RtnlStats::dump(stats))
        return false;
    std::size_t unknown = 0;
    for (const RtnlStats::LinkCounters& s : stats)
        unknown += m_known.count(s.index) == 0 ? 1 : 0;
    if (unknown > LearnOneByOne) {
        std::vector<RtnlLinks::Link> links;
        if (!RtnlLinks::dump(links))
            return false;
        for (const RtnlLinks::Link& l : links)
            remember(l);
    }
    rows.reserve(stats.size());
    for (const RtnlStats::LinkCounters& s : stats) {
        auto known = m_known.find(s.index);
        // Unknown, or sent without its counters: one request for that link, which carries
        // both; a link gone since the dump sends the whole read to the fallback.
        if (known == m_known.end() || !s.known) {
            RtnlLinks::Link l;
            if (!RtnlLinks::get(s.index, l) || l.name.empty())
                return false;
            remember(l);
            rows.push_back(row(l));
            continue;
        }
        rows.push_back({known->second.name, s.index, s.rxBytes, s.txBytes, known->second.physical});
    }
    // Links gone without news (none should be) are not kept for ever.
    if (m_known.size() > rows.size()) {
        std::unordered_set<std::uint32_t> present;
        for (const AdapterCounters& r : rows)
            present.insert(r.index);
        std::erase_if(m_known, [&](const auto& k) { return present.count(k.first) == 0; });
    }
    return true;
}
