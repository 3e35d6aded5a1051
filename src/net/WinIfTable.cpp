#include "net/WinIfTable.h"

#include "net/IfTableRows.h"
#include "net/WinIfCounterReader.h"
#include "net/WinIphlp.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// The decoder reads the system's own layout by these offsets.
static_assert(sizeof(MIB_IFROW) == IfTableLayout::RowSize);
static_assert(offsetof(MIB_IFTABLE, table) == IfTableLayout::HeaderSize);
static_assert(offsetof(MIB_IFROW, dwIndex) == IfTableLayout::IndexOffset);
static_assert(offsetof(MIB_IFROW, dwType) == IfTableLayout::TypeOffset);
static_assert(offsetof(MIB_IFROW, dwSpeed) == IfTableLayout::SpeedOffset);
static_assert(offsetof(MIB_IFROW, dwInOctets) == IfTableLayout::InOctetsOffset);
static_assert(offsetof(MIB_IFROW, dwOutOctets) == IfTableLayout::OutOctetsOffset);
static_assert(offsetof(MIB_IFROW, dwDescrLen) == IfTableLayout::DescrLenOffset);
static_assert(offsetof(MIB_IFROW, bDescr) == IfTableLayout::DescrOffset);

namespace {

// One row of the 64-bit table in the classic layout, described as the counter reader names it.
IfTableRows::NewRow classicRow(const MIB_IF_ROW2& r) {
    using namespace IfTableLayout;
    // An unknown speed is reported as all ones; the classic field holds 32 bits.
    const ULONG64 speed = std::max(r.ReceiveLinkSpeed, r.TransmitLinkSpeed);
    const std::uint32_t speed32 =
        speed == ~ULONG64(0) ? 0 : std::uint32_t(std::min<ULONG64>(speed, 0xFFFFFFFFu));
    // The classic table's operational states: up is operational, dormant is connecting.
    constexpr std::uint32_t OperStatusConnecting = 3;
    const std::uint32_t oper = r.OperStatus == IfOperStatusUp        ? OperStatusOperational
                               : r.OperStatus == IfOperStatusDormant ? OperStatusConnecting
                                                                     : 0;
    return {.index = r.InterfaceIndex,
            .type = r.Type,
            .mtu = r.Mtu,
            .speed = speed32,
            .adminUp = r.AdminStatus == NET_IF_ADMIN_STATUS_UP,
            .operStatus = oper,
            // The low 32 bits wrap like the classic table's counters.
            .inOctets = std::uint32_t(r.InOctets),
            .outOctets = std::uint32_t(r.OutOctets),
            .description = WinIfCounterReader::description(r.Description)};
}

} // namespace

std::uint32_t WinIfTable::GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) {
    // Made from GetIfTable2, which the counter reader reads too: the classic table's
    // descriptions are in the ANSI code page (a character outside it becomes '?') and its rows
    // need not come in the same order, so an adapter listed by one could be missed, or taken
    // for another of the same description, by the other.
    PMIB_IF_TABLE2 table2 = nullptr;
    if (::GetIfTable2(&table2) != NO_ERROR || !table2) {
        // A system without the 64-bit table has only the classic one.
        const ULONG given = *size;
        ULONG len = given;
        const DWORD rc =
            ::GetIfTable(reinterpret_cast<PMIB_IFTABLE>(table), &len, sort ? TRUE : FALSE);
        *size = len;
        if (rc == NO_ERROR && table)
            countTerminators(table, std::min<std::uint32_t>(given, len));
        return rc;
    }
    std::vector<IfTableRows::NewRow> rows;
    rows.reserve(table2->NumEntries);
    for (ULONG i = 0; i < table2->NumEntries; ++i)
        rows.push_back(classicRow(table2->Table[i]));
    ::FreeMibTable(table2);
    if (sort)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& x, const auto& y) { return x.index < y.index; });
    return IfTableRows::write(rows, table, size);
}

void WinIfTable::countTerminators(std::uint8_t* table, std::uint32_t size) {
    using namespace IfTableLayout;
    // Windows counts the NUL in dwDescrLen; wine leaves it out. A length that ends right
    // before a NUL, with no NUL of its own, is made to count it.
    const std::uint32_t rows = IfTableRows::count(table, size);
    for (std::uint32_t i = 0; i < rows; ++i) {
        std::uint8_t* row = table + HeaderSize + std::size_t(i) * RowSize;
        const std::uint32_t len = IfTableRows::get32(row + DescrLenOffset);
        const std::uint8_t* descr = row + DescrOffset;
        // The range check must come before descr[len] is read. A length of 4 for "eth0" passes
        // every test and becomes 5; a length of 5 already has the NUL at position 4 and stays.
        if (len == 0 || len >= DescrSize || descr[len] != 0 ||
            std::find(descr, descr + len, 0) != descr + len)
            continue;
        const std::uint32_t counted = len + 1;
        // Lowest byte first: a length of 255 becomes 256, stored as 0, 1, 0, 0.
        for (int b = 0; b < 4; ++b)
            row[DescrLenOffset + b] = std::uint8_t(counted >> (8 * b));
    }
}

bool WinIfTable::GetIfTable64(std::vector<IfRow64>& rows) {
    rows.clear();
    PMIB_IF_TABLE2 table = nullptr;
    if (::GetIfTable2(&table) != NO_ERROR || !table)
        return false;
    rows.reserve(table->NumEntries);
    for (ULONG i = 0; i < table->NumEntries; ++i) {
        const MIB_IF_ROW2& r = table->Table[i];
        // An unknown speed is reported as all ones.
        const ULONG64 speed = std::max(r.ReceiveLinkSpeed, r.TransmitLinkSpeed);
        rows.push_back(
            {r.InterfaceIndex, r.InOctets, r.OutOctets, speed == ~ULONG64(0) ? 0 : speed});
    }
    ::FreeMibTable(table);
    return true;
}
