/*
 * Serves the system's interface table in two forms: the 32-bit one as raw bytes in the caller's
 * buffer, the 64-bit one as typed rows. After a successful raw read the description lengths are
 * evened out in place, so that whoever decodes the bytes meets one convention. The assertions tie
 * the decoder's offsets to the system's structures at compile time.
 */
#include "net/WinIfTable.h"

#include "net/IfTableRows.h"
#include "net/WinIphlp.h"

#include <algorithm>
#include <cstddef>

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

std::uint32_t WinIfTable::GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) {
    const ULONG given = *size;
    ULONG len = given;
    const DWORD rc = ::GetIfTable(reinterpret_cast<PMIB_IFTABLE>(table), &len, sort ? TRUE : FALSE);
    *size = len;
    // A size query has no rows to correct. The smaller of the two sizes keeps the walk inside the
    // caller's buffer whatever length came back.
    if (rc == NO_ERROR && table)
        countTerminators(table, std::min<std::uint32_t>(given, len));
    return rc;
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
