#pragma once

#include <cstdint>

// The interface table in the layout of the Windows IP Helper (a row count, then 860-byte rows).
namespace IfTableLayout {
constexpr std::uint32_t RowSize = 860;
constexpr std::uint32_t HeaderSize = 4;
constexpr std::uint32_t IndexOffset = 512;
constexpr std::uint32_t TypeOffset = 516;
constexpr std::uint32_t MtuOffset = 520;
constexpr std::uint32_t AdminStatusOffset = 540;
constexpr std::uint32_t OperStatusOffset = 544;
constexpr std::uint32_t InOctetsOffset = 552;
constexpr std::uint32_t OutOctetsOffset = 576;
constexpr std::uint32_t DescrLenOffset = 600;
constexpr std::uint32_t DescrOffset = 604;
constexpr std::uint32_t DescrSize = 256;

constexpr std::uint32_t NoError = 0;
constexpr std::uint32_t NotSupported = 50;
constexpr std::uint32_t InsufficientBuffer = 122;
} // namespace IfTableLayout

// Source of the interface table, shaped like GetIfTable: called with no buffer it writes the
// size a full table needs; called with a buffer of that size it fills it and returns 0.
class IfTableSource {
public:
    virtual ~IfTableSource() = default;
    virtual std::uint32_t GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) = 0;
};
