#pragma once

#include "net/IfTableSource.h"

// The interface table in the classic layout, made from the system's GetIfTable2 (IP Helper) as
// the counter reader reads it, and that table's 64-bit counters. Compiled on Windows only (and
// by the MinGW-w64 probe).
class WinIfTable : public IfTableSource {
public:
    std::uint32_t GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) override;
    bool GetIfTable64(std::vector<IfRow64>& rows) override;

    // Makes every row's dwDescrLen count the description's NUL, as the published layout has it.
    static void countTerminators(std::uint8_t* table, std::uint32_t size);
};
