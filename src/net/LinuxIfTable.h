#pragma once

#include "net/IfTableSource.h"

// The kernel's interfaces (DOWN ones included) in the GetIfTable layout: ordered by interface
// index with loopback last, the name as description, the low 32 bits of the byte counters; the
// full 64-bit counters come from GetIfTable64.
class LinuxIfTable : public IfTableSource {
public:
    std::uint32_t GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) override;
    bool GetIfTable64(std::vector<IfRow64>& rows) override;
};
