/*
 * Each call takes its own rtnetlink dump and keeps nothing afterwards: GetIfTable() writes it as
 * bytes into the caller's buffer, GetIfTable64() copies the wide counters into rows matched by
 * interface index. Because the size query and the fill dump separately, links can appear in
 * between, so a caller must be ready for InsufficientBuffer again, with a larger size.
 */
#include "net/LinuxIfTable.h"

#include "net/RtnlLinks.h"

#include <algorithm>
#include <cstring>
#include <net/if.h>

namespace {

void put32(std::uint8_t* at, std::uint32_t v) {
    // The layout is little-endian whatever the host is.
    at[0] = std::uint8_t(v);
    at[1] = std::uint8_t(v >> 8);
    at[2] = std::uint8_t(v >> 16);
    at[3] = std::uint8_t(v >> 24);
}

bool isLoopback(const RtnlLinks::Link& l) {
    return (l.flags & IFF_LOOPBACK) != 0;
}

std::vector<RtnlLinks::Link> readLinks() {
    std::vector<RtnlLinks::Link> links;
    // A failed dump may leave links from its earlier reads behind; dropping them makes a failure
    // look like a table without rows, not a partial one.
    if (!RtnlLinks::dump(links))
        links.clear();
    // Loopback after all others, so that the first entry is a real adapter.
    std::stable_sort(links.begin(), links.end(), [](const auto& x, const auto& y) {
        if (isLoopback(x) != isLoopback(y))
            return !isLoopback(x);
        return x.index < y.index;
    });
    return links;
}

} // namespace

std::uint32_t LinuxIfTable::GetIfTable(std::uint8_t* table, std::uint32_t* size, bool /*sort*/) {
    using namespace IfTableLayout;
    if (!size)
        return 87; // invalid parameter
    const std::vector<RtnlLinks::Link> links = readLinks();
    // Two links need 4 + 2 * 860 = 1724 bytes; the 64-bit product cannot wrap before the
    // comparison.
    const std::uint64_t needed = HeaderSize + std::uint64_t(links.size()) * RowSize;
    if (!table || *size < needed) {
        *size = std::uint32_t(needed);
        return InsufficientBuffer;
    }
    // Clears the columns not filled below, such as MTU and speed, and supplies the NUL after each
    // name.
    std::memset(table, 0, needed);
    put32(table, std::uint32_t(links.size()));
    for (std::size_t i = 0; i < links.size(); ++i) {
        std::uint8_t* row = table + HeaderSize + i * RowSize;
        const RtnlLinks::Link& l = links[i];
        const bool up = (l.flags & IFF_UP) != 0;
        put32(row + IndexOffset, l.index);
        put32(row + TypeOffset, isLoopback(l)   ? TypeSoftwareLoopback
                                : l.virtualLink ? TypeVirtual
                                                : TypeEthernet);
        put32(row + AdminStatusOffset, up ? 1 : 2);
        put32(row + OperStatusOffset, up ? OperStatusOperational : 0);
        put32(row + InOctetsOffset, std::uint32_t(l.rxBytes)); // wraps like the classic table
        put32(row + OutOctetsOffset, std::uint32_t(l.txBytes));
        // For eth0, len is 4 and the stored length 5.
        const std::size_t len = std::min<std::size_t>(l.name.size(), DescrSize - 1);
        std::memcpy(row + DescrOffset, l.name.data(), len);
        put32(row + DescrLenOffset, std::uint32_t(len + 1)); // the NUL counts
    }
    *size = std::uint32_t(needed);
    return NoError;
}

bool LinuxIfTable::GetIfTable64(std::vector<IfRow64>& rows) {
    rows.clear();
    std::vector<RtnlLinks::Link> links;
    if (!RtnlLinks::dump(links))
        return false;
    // Links without the 64-bit block are left out, though the call still succeeds.
    for (const RtnlLinks::Link& l : links)
        if (l.wide)
            rows.push_back({l.index, l.rxBytes, l.txBytes, 0});
    return true;
}
