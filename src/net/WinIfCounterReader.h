#pragma once

#include "net/IfCounterReader.h"

// One adapter's 64-bit counters through GetIfEntry2 by its index; the index is found once in
// GetIfTable2 by the description and again whenever the entry is gone or describes another
// adapter. Compiled on Windows only (and by the MinGW-w64 probe).
class WinIfCounterReader : public IfCounterReader {
public:
    IfCounters read(const std::string& description) override;
    // The description this reader knows the adapter with this index by; empty when there is
    // none. Others that name adapters by index (the route watcher) use it to name them alike.
    static std::string describe(std::uint32_t index);
    // An adapter's description (UTF-16) as the program names the adapter everywhere (the list,
    // the stored choice, the tick, the history): UTF-8, cut at a character's end to what the
    // interface table's description field holds.
    static std::string description(const wchar_t* text);

private:
    std::string m_name;
    std::uint32_t m_index = 0;
};
