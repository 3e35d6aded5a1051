#pragma once

#include <cstdint>
#include <vector>

// The interface table in the layout of the Windows IP Helper (a row count, then 860-byte rows).
namespace IfTableLayout {
constexpr std::uint32_t RowSize = 860;
constexpr std::uint32_t HeaderSize = 4;
constexpr std::uint32_t IndexOffset = 512;
constexpr std::uint32_t TypeOffset = 516;
constexpr std::uint32_t MtuOffset = 520;
constexpr std::uint32_t SpeedOffset = 524;
constexpr std::uint32_t AdminStatusOffset = 540;
constexpr std::uint32_t OperStatusOffset = 544;
constexpr std::uint32_t InOctetsOffset = 552;
constexpr std::uint32_t OutOctetsOffset = 576;
constexpr std::uint32_t DescrLenOffset = 600;
constexpr std::uint32_t DescrOffset = 604;
constexpr std::uint32_t DescrSize = 256;

// dwType values: what a row is.
constexpr std::uint32_t TypeEthernet = 6;
constexpr std::uint32_t TypeSoftwareLoopback = 24;
constexpr std::uint32_t TypeVirtual = 53; // IF_TYPE_PROP_VIRTUAL: a link made in software
constexpr std::uint32_t TypeTunnel = 131;
// dwOperStatus values from which a link carries traffic.
constexpr std::uint32_t OperStatusConnected = 4;
constexpr std::uint32_t OperStatusOperational = 5;

constexpr std::uint32_t NoError = 0;
constexpr std::uint32_t NotSupported = 50;
constexpr std::uint32_t InsufficientBuffer = 122;
} // namespace IfTableLayout

// One interface's counters from the system's 64-bit table (GetIfTable2 on Windows).
struct IfRow64 {
    std::uint32_t index = 0;
    std::uint64_t inOctets = 0;
    std::uint64_t outOctets = 0;
    std::uint64_t speedBitsPerSecond = 0; // 0: not reported
};

// Source of the interface table, shaped like GetIfTable: called with no buffer it writes the
// size a full table needs; called with a buffer of that size it fills it and returns 0.
class IfTableSource {
public:
    virtual ~IfTableSource() = default;
    virtual std::uint32_t GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) = 0;
    // The 64-bit counters of every interface, matched to the rows above by interface index;
    // false where the system keeps only the 32-bit ones.
    virtual bool GetIfTable64(std::vector<IfRow64>& rows) {
        rows.clear();
        return false;
    }
};
