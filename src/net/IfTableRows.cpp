/*
 * Converts between interface records and the flat GetIfTable byte layout: write() builds a table,
 * while count() and row() take one apart, all through put32() and get32() at the IfTableLayout
 * offsets. No state is kept between calls. A reader must call count() first and pass row() only
 * indexes below its result, since row() is not given the buffer's size and cannot check.
 */
#include "net/IfTableRows.h"

#include <algorithm>
#include <cstring>

namespace IfTableRows {

std::uint32_t get32(const std::uint8_t* at) {
    // The layout is little-endian whatever the host is.
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

void put32(std::uint8_t* at, std::uint32_t v) {
    at[0] = std::uint8_t(v);
    at[1] = std::uint8_t(v >> 8);
    at[2] = std::uint8_t(v >> 16);
    at[3] = std::uint8_t(v >> 24);
}

std::uint32_t write(const std::vector<NewRow>& rows, std::uint8_t* table, std::uint32_t* size) {
    using namespace IfTableLayout;
    constexpr std::uint32_t InvalidParameter = 87;
    if (!size)
        return InvalidParameter;
    // Two rows need 4 + 2 * 860 = 1724 bytes.
    const std::uint64_t needed = HeaderSize + std::uint64_t(rows.size()) * RowSize;
    if (!table || *size < needed) {
        *size = std::uint32_t(needed);
        return InsufficientBuffer;
    }
    // Fields not set below read as 0, and the byte after each copied description is already its
    // NUL.
    std::memset(table, 0, needed);
    put32(table, std::uint32_t(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::uint8_t* row = table + HeaderSize + i * RowSize;
        const NewRow& r = rows[i];
        put32(row + IndexOffset, r.index);
        put32(row + TypeOffset, r.type);
        put32(row + MtuOffset, r.mtu);
        put32(row + SpeedOffset, r.speed);
        put32(row + AdminStatusOffset, r.adminUp ? 1 : 2);
        put32(row + OperStatusOffset, r.operStatus);
        put32(row + InOctetsOffset, r.inOctets);
        put32(row + OutOctetsOffset, r.outOctets);
        // A 300-byte description is cut to 255 bytes and gets length 256; "eth0" gets 5.
        const std::size_t len = std::min<std::size_t>(r.description.size(), DescrSize - 1);
        std::memcpy(row + DescrOffset, r.description.data(), len);
        put32(row + DescrLenOffset, std::uint32_t(len + 1)); // the NUL counts
    }
    *size = std::uint32_t(needed);
    return NoError;
}

std::uint32_t count(const std::uint8_t* table, std::size_t size) {
    using namespace IfTableLayout;
    if (!table || size < HeaderSize)
        return 0;
    // The division drops a partial last row: 2000 bytes hold (2000 - 4) / 860 = 2 rows, so a count
    // field of 5 yields 2.
    const std::uint64_t held = (size - HeaderSize) / RowSize;
    return std::uint32_t(std::min<std::uint64_t>(get32(table), held));
}

Row row(const std::uint8_t* table, std::uint32_t i) {
    using namespace IfTableLayout;
    const std::uint8_t* at = table + HeaderSize + std::size_t(i) * RowSize;
    Row r;
    r.index = get32(at + IndexOffset);
    r.type = get32(at + TypeOffset);
    r.speed = get32(at + SpeedOffset);
    r.operStatus = get32(at + OperStatusOffset);
    r.inOctets = get32(at + InOctetsOffset);
    r.outOctets = get32(at + OutOctetsOffset);
    // dwDescrLen counts bytes, the NUL included; a C string ends at its first NUL.
    const std::size_t len = std::min<std::size_t>(get32(at + DescrLenOffset), DescrSize);
    const char* d = reinterpret_cast<const char*>(at + DescrOffset);
    const void* nul = std::memchr(d, 0, len);
    // A NUL that is found stays as the last byte; without one, all len bytes are taken and the
    // text ends unterminated.
    r.descr.assign(d, nul ? static_cast<const char*>(nul) - d + 1 : len);
    return r;
}

} // namespace IfTableRows
