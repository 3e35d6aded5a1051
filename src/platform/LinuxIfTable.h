#pragma once

#include "platform/IfTableSource.h"

// The kernel's interfaces (DOWN ones included) in the GetIfTable layout: ordered by interface
// index with loopback last, the name as description, the 32-bit byte counters that wrap.
class LinuxIfTable : public IfTableSource {
public:
    std::uint32_t GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) override;
};
