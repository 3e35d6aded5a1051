/*
 * Reads one adapter's counters by description, keeping the interface index between calls so that a
 * repeated read fetches one row instead of the whole table. A new name, a failed row read or an
 * index that now describes another adapter leads back to a full table search.
 */
#include "net/WinIfCounterReader.h"

#include "net/IfTableSource.h"
#include "net/WinIphlp.h"

#include <algorithm>

namespace {

// All ones means an unknown speed and becomes 0, even when only one direction reports it, since
// the larger is taken.
IfCounters countersOf(const MIB_IF_ROW2& r) {
    const ULONG64 speed = std::max(r.ReceiveLinkSpeed, r.TransmitLinkSpeed);
    return {
        true, r.InterfaceIndex, r.InOctets, r.OutOctets, true, speed == ~ULONG64(0) ? 0 : speed};
}

} // namespace

std::string WinIfCounterReader::description(const wchar_t* text) {
    // The count includes the NUL: 1 is an empty text, 0 a failed conversion.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1)
        return {};
    std::string s(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, s.data(), n, nullptr, nullptr);
    std::size_t len = std::min<std::size_t>(std::size_t(n - 1), IfTableLayout::DescrSize - 1);
    // Never inside a character: continuation bytes are 10xxxxxx.
    while (len < std::size_t(n - 1) && len > 0 && (std::uint8_t(s[len]) & 0xC0) == 0x80)
        --len;
    s.resize(len);
    return s;
}

std::string WinIfCounterReader::describe(std::uint32_t index) {
    MIB_IF_ROW2 row{};
    row.InterfaceIndex = index;
    if (index == 0 || ::GetIfEntry2(&row) != NO_ERROR)
        return {};
    return description(row.Description);
}

IfCounters WinIfCounterReader::read(const std::string& wanted) {
    if (wanted != m_name) {
        m_name = wanted;
        m_index = 0;
    }
    if (m_index != 0) {
        MIB_IF_ROW2 row{};
        row.InterfaceIndex = m_index;
        // Still there and still the same adapter: the usual, cheap case.
        if (::GetIfEntry2(&row) == NO_ERROR && description(row.Description) == wanted)
            return countersOf(row);
        m_index = 0;
    }
    PMIB_IF_TABLE2 table = nullptr;
    if (wanted.empty() || ::GetIfTable2(&table) != NO_ERROR || !table)
        return {};
    IfCounters found;
    // The first match wins when several adapters share a description.
    for (ULONG i = 0; i < table->NumEntries && !found.present; ++i)
        if (description(table->Table[i].Description) == wanted) {
            found = countersOf(table->Table[i]);
            m_index = found.index;
        }
    ::FreeMibTable(table);
    return found;
}
