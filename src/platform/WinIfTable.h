#pragma once

#include "platform/IfTableSource.h"

// The system's own GetIfTable (IP Helper). Compiled on Windows only.
class WinIfTable : public IfTableSource {
public:
    std::uint32_t GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) override;
};
