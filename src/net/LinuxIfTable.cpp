/*
 * Answers GetIfTable and GetIfTable64 from rtnetlink link dumps, the first by turning links into
 * rows for IfTableRows::write. Each call dumps the links anew, so a sizing call and the filling
 * call after it can see different links; if the table has outgrown the buffer, write() returns
 * InsufficientBuffer with the new size.
 */
#include "net/LinuxIfTable.h"

#include "net/IfTableRows.h"
#include "net/RtnlLinks.h"

#include <algorithm>
#include <cstring>
#include <net/if.h>

namespace {

bool isLoopback(const RtnlLinks::Link& l) {
    return (l.flags & IFF_LOOPBACK) != 0;
}

std::vector<RtnlLinks::Link> readLinks() {
    std::vector<RtnlLinks::Link> links;
    // A failed dump becomes an empty list, which GetIfTable reports as a valid table of 0 rows.
    if (!RtnlLinks::dump(links))
        links.clear();
    // Loopback after all others, so that the first entry is a real adapter.
    std::stable_sort(links.begin(), links.end(), [](const auto& x, const auto& y) {
        // Indexes 3, 1 (loopback) and 2 come out as 2, 3, 1.
        if (isLoopback(x) != isLoopback(y))
            return !isLoopback(x);
        return x.index < y.index;
    });
    return links;
}

} // namespace

std::uint32_t LinuxIfTable::GetIfTable(std::uint8_t* table, std::uint32_t* size, bool /*sort*/) {
    using namespace IfTableLayout;
    std::vector<IfTableRows::NewRow> rows;
    for (const RtnlLinks::Link& l : readLinks()) {
        const bool up = (l.flags & IFF_UP) != 0;
        rows.push_back({.index = l.index,
                        .type = isLoopback(l)   ? TypeSoftwareLoopback
                                : l.virtualLink ? TypeVirtual
                                                : TypeEthernet,
                        .adminUp = up,
                        .operStatus = up ? OperStatusOperational : 0,
                        // The low 32 bits wrap like the classic table's counters.
                        .inOctets = std::uint32_t(l.rxBytes),
                        .outOctets = std::uint32_t(l.txBytes),
                        .description = l.name});
    }
    return IfTableRows::write(rows, table, size);
}

bool LinuxIfTable::GetIfTable64(std::vector<IfRow64>& rows) {
    rows.clear();
    std::vector<RtnlLinks::Link> links;
    if (!RtnlLinks::dump(links))
        return false;
    // A link left out here finds no match by index, so its reader keeps the 32-bit counters.
    for (const RtnlLinks::Link& l : links)
        if (l.wide)
            rows.push_back({l.index, l.rxBytes, l.txBytes, 0});
    return true;
}
