#include "platform/WinIfTable.h"

#include <windows.h>
// iphlpapi.h needs windows.h first.
#include <iphlpapi.h>

std::uint32_t WinIfTable::GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) {
    ULONG len = *size;
    const DWORD rc = ::GetIfTable(reinterpret_cast<PMIB_IFTABLE>(table), &len, sort ? TRUE : FALSE);
    *size = len;
    return rc;
}
