// Arbitrary bytes as one read of an rtnetlink socket (a dump's part or link news), given to every
// reader of link answers: none may crash, read past a message (AddressSanitizer watches) or
// walk for ever (libFuzzer's timeout), a broken read gives nothing, and counters are never
// claimed without the block that holds them.
#include "FuzzInvariant.h"
#include "net/NetlinkMessages.h"
#include "net/RtnlLinkEvents.h"
#include "net/RtnlLinks.h"
#include "net/RtnlStats.h"

#include <cstring>
#include <libmnl/libmnl.h>
#include <linux/if_link.h>
#include <linux/rtnetlink.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Netlink messages are 4-aligned in the kernel's buffer.
    std::vector<std::uint32_t> aligned((size + 3) / 4);
    if (size)
        std::memcpy(aligned.data(), data, size);
    const bool whole = NetlinkMessages::whole(aligned.data(), size) == size;
    // Each answer fills at least a header and a link's fixed part.
    const std::size_t most = size / (sizeof(nlmsghdr) + sizeof(ifinfomsg));

    std::vector<RtnlLinks::Link> links;
    const bool linksRead = RtnlLinks::parse(aligned.data(), size, links);
    require(!linksRead || whole, "a broken read taken for links");
    require(whole || links.empty(), "links from a broken read");
    require(links.size() <= most, "more links than answers");

    std::vector<std::uint32_t> indexes;
    const bool newsRead = RtnlLinkEvents::parse(aligned.data(), size, indexes);
    require(!newsRead || whole, "a broken read taken for news");
    require(whole || indexes.empty(), "news from a broken read");
    require(indexes.size() <= most, "more news than answers");

    std::vector<RtnlStats::LinkCounters> counters;
    const bool statsRead = RtnlStats::parse(aligned.data(), size, counters);
    require(!statsRead || whole, "a broken read taken for counters");
    require(whole || counters.empty(), "counters from a broken read");
    require(counters.size() <= size / (sizeof(nlmsghdr) + sizeof(if_stats_msg)),
            "more counters than answers");
    for (const RtnlStats::LinkCounters& c : counters)
        require(c.known || (c.rxBytes == 0 && c.txBytes == 0), "counters without their block");
    return 0;
}
