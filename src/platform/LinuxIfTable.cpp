/*
 * Builds a table in the Windows layout from the kernel's interface list, so that code written for
 * GetIfTable can read it on Linux. Each call takes a fresh list, sorts it, and then either reports
 * the size needed or writes the header and rows. Nothing is kept between calls.
 */
#include "platform/LinuxIfTable.h"

#include <algorithm>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_link.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string name;
    std::uint32_t index = 0;
    bool loopback = false;
    bool up = false;
    std::uint32_t inOctets = 0;
    std::uint32_t outOctets = 0;
};

void put32(std::uint8_t* at, std::uint32_t v) {
    // The layout is little-endian whatever the host is.
    at[0] = std::uint8_t(v);
    at[1] = std::uint8_t(v >> 8);
    at[2] = std::uint8_t(v >> 16);
    at[3] = std::uint8_t(v >> 24);
}

std::vector<Row> readRows() {
    std::vector<Row> rows;
    ifaddrs* list = nullptr;
    // A failed listing looks like a system without interfaces: the caller gets a valid table with
    // a row count of 0.
    if (getifaddrs(&list) != 0)
        return rows;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // getifaddrs gives an entry for each address of an interface; the AF_PACKET one carries
        // the link's index and statistics, so the IP entries are passed over.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || !a->ifa_name)
            continue;
        Row r;
        r.name = a->ifa_name;
        r.index = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr)->sll_ifindex;
        r.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        r.up = (a->ifa_flags & IFF_UP) != 0;
        if (a->ifa_data) {
            const auto* stats = static_cast<const rtnl_link_stats*>(a->ifa_data);
            r.inOctets = stats->rx_bytes;
            r.outOctets = stats->tx_bytes;
        }
        rows.push_back(r);
    }
    freeifaddrs(list);
    // Loopback after all others, so that the first entry is a real adapter.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        // Loopback decides before the index does: lo with index 1 still comes after eth0 with
        // index 2.
        if (x.loopback != y.loopback)
            return !x.loopback;
        return x.index < y.index;
    });
    return rows;
}

} // namespace

std::uint32_t LinuxIfTable::GetIfTable(std::uint8_t* table, std::uint32_t* size, bool /*sort*/) {
    using namespace IfTableLayout;
    if (!size)
        return 87; // invalid parameter
    const std::vector<Row> rows = readRows();
    // Two interfaces need 4 + 2 * 860 = 1724 bytes.
    const std::uint64_t needed = HeaderSize + std::uint64_t(rows.size()) * RowSize;
    // An interface that appears between the size query and the fill ends here again, with the
    // larger size reported, so a caller must be ready to repeat the pair of calls.
    if (!table || *size < needed) {
        *size = std::uint32_t(needed);
        return InsufficientBuffer;
    }
    // Fields not written below read as 0, and the description gets its closing NUL from here,
    // since only the name's own bytes are copied.
    std::memset(table, 0, needed);
    put32(table, std::uint32_t(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::uint8_t* row = table + HeaderSize + i * RowSize;
        const Row& r = rows[i];
        put32(row + IndexOffset, r.index);
        put32(row + TypeOffset, r.loopback ? 24 : 6); // software loopback, ethernet
        put32(row + AdminStatusOffset, r.up ? 1 : 2);
        put32(row + OperStatusOffset, r.up ? 5 : 0);
        put32(row + InOctetsOffset, r.inOctets);
        put32(row + OutOctetsOffset, r.outOctets);
        const std::size_t len = std::min<std::size_t>(r.name.size(), DescrSize - 1);
        std::memcpy(row + DescrOffset, r.name.data(), len);
        put32(row + DescrLenOffset, std::uint32_t(len + 1)); // the NUL counts
    }
    *size = std::uint32_t(needed);
    return NoError;
}
