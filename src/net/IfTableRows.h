#pragma once

#include "net/IfTableSource.h"

#include <cstddef>
#include <string>
#include <vector>

// Walks a GetIfTable buffer without trusting it: the row count is capped by what the buffer
// holds, and a description never reaches past its field or its stated length.
namespace IfTableRows {

struct Row {
    std::uint32_t index = 0;
    std::uint32_t type = 0;
    std::uint32_t speed = 0; // bits per second
    std::uint32_t operStatus = 0;
    std::uint32_t inOctets = 0;
    std::uint32_t outOctets = 0;
    // The bytes of bDescr up to dwDescrLen, cut after the first NUL: what the description
    // setter expects (it drops the last character).
    std::string descr;
};

// One row to write: the description's text without its NUL, at most DescrSize - 1 bytes kept.
struct NewRow {
    std::uint32_t index = 0;
    std::uint32_t type = 0;
    std::uint32_t mtu = 0;
    std::uint32_t speed = 0;
    bool adminUp = false;
    std::uint32_t operStatus = 0;
    std::uint32_t inOctets = 0;
    std::uint32_t outOctets = 0;
    std::string description;
};

std::uint32_t get32(const std::uint8_t* at);
void put32(std::uint8_t* at, std::uint32_t v);
// Writes rows in the layout, as GetIfTable answers: the size needed into *size, and
// InsufficientBuffer when there is no table or it is smaller than that.
std::uint32_t write(const std::vector<NewRow>& rows, std::uint8_t* table, std::uint32_t* size);
// Rows that the buffer really holds, at most dwNumEntries.
std::uint32_t count(const std::uint8_t* table, std::size_t size);
// Row i (0-based) of a buffer that holds it.
Row row(const std::uint8_t* table, std::uint32_t i);

} // namespace IfTableRows
