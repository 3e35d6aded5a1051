#include "net/LinuxAdapterCounters.h"

#include "net/RtnlLinks.h"

#include <net/if.h>

bool LinuxAdapterCounters::readAll(std::vector<AdapterCounters>& rows) {
    rows.clear();
    std::vector<RtnlLinks::Link> links;
    if (!RtnlLinks::dump(links))
        return false;
    rows.reserve(links.size());
    for (const RtnlLinks::Link& l : links)
        rows.push_back({l.name, l.index, l.rxBytes, l.txBytes,
                        (l.flags & IFF_LOOPBACK) == 0 && !l.virtualLink});
    return true;
}
