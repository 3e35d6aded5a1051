#include "platform/WinIfTable.h"

#include <windows.h>
// iphlpapi.h needs windows.h first.
#include <iphlpapi.h>

#include <cstddef>

// The decoder reads the system's own layout by these offsets.
static_assert(sizeof(MIB_IFROW) == IfTableLayout::RowSize);
static_assert(offsetof(MIB_IFTABLE, table) == IfTableLayout::HeaderSize);
static_assert(offsetof(MIB_IFROW, dwInOctets) == IfTableLayout::InOctetsOffset);
static_assert(offsetof(MIB_IFROW, dwOutOctets) == IfTableLayout::OutOctetsOffset);
static_assert(offsetof(MIB_IFROW, dwDescrLen) == IfTableLayout::DescrLenOffset);
static_assert(offsetof(MIB_IFROW, bDescr) == IfTableLayout::DescrOffset);

std::uint32_t WinIfTable::GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) {
    ULONG len = *size;
    const DWORD rc = ::GetIfTable(reinterpret_cast<PMIB_IFTABLE>(table), &len, sort ? TRUE : FALSE);
    *size = len;
    return rc;
}
