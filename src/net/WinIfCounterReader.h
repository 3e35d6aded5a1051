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
    // A Windows text (UTF-16) in UTF-8, as the adapters' names are kept.
    static std::string utf8(const wchar_t* text);

private:
    std::string m_name;
    std::uint32_t m_index = 0;
};
