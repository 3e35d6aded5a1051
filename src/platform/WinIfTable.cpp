/*
 * Reads the interface table from Windows' IP Helper in two forms: the raw table into the caller's
 * buffer, and rows with 64-bit counters into a vector. The raw bytes are decoded by the fixed
 * offsets of IfTableLayout, so the assertions stop the build if the system's structures differ
 * from them.
 */
#include "platform/WinIfTable.h"

#include "platform/WinIphlp.h"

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
    ULONG len = *size;
    // When the buffer is too small the system puts the needed size in len, so len goes back to the
    // caller even on failure.
    const DWORD rc = ::GetIfTable(reinterpret_cast<PMIB_IFTABLE>(table), &len, sort ? TRUE : FALSE);
    *size = len;
    return rc;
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
        // Zero stands for an unknown speed. All ones in either direction wins the maximum above,
        // so one unknown direction makes the whole speed unknown.
        rows.push_back(
            {r.InterfaceIndex, r.InOctets, r.OutOctets, speed == ~ULONG64(0) ? 0 : speed});
    }
    ::FreeMibTable(table);
    return true;
}
