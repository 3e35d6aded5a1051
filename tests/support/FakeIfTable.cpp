/*
 * Answers interface table queries from rows a test sets. GetIfTable() lays them out anew with
 * build() on each call that gets past notSupported, so changes by setCounters() show at the next
 * call; GetIfTable64() hands out a separate list.
 */
#include "support/FakeIfTable.h"

#include <cstring>

namespace {
// Low byte first on any host: 0x1234 becomes 34 12 00 00.
void put32(char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = char((v >> (8 * i)) & 0xff);
}
} // namespace

QByteArray FakeIfTable::build(const std::vector<Row>& rows) {
    using namespace IfTableLayout;
    QByteArray t(int(HeaderSize + rows.size() * RowSize), '\0');
    put32(t.data(), std::uint32_t(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        char* row = t.data() + HeaderSize + i * RowSize;
        const Row& r = rows[i];
        put32(row + IndexOffset, r.index);
        put32(row + SpeedOffset, r.speed);
        put32(row + TypeOffset, r.loopback        ? TypeSoftwareLoopback
                                : r.virtualDevice ? TypeVirtual
                                                  : TypeEthernet);
        put32(row + OperStatusOffset, r.up ? OperStatusOperational : 0);
        put32(row + InOctetsOffset, r.in);
        put32(row + OutOctetsOffset, r.out);
        // A negative descrLen means the real length plus the NUL, so "eth0" gives 5. Any other
        // value is stored as it is, even if it disagrees with the text.
        const std::uint32_t len =
            r.descrLen < 0 ? std::uint32_t(r.descr.size() + 1) : std::uint32_t(r.descrLen);
        put32(row + DescrLenOffset, len);
        // Cuts a longer description at DescrSize, so it cannot run past its field.
        std::memcpy(row + DescrOffset, r.descr.constData(),
                    std::min<std::size_t>(std::size_t(r.descr.size()), DescrSize));
    }
    return t;
}

std::uint32_t FakeIfTable::GetIfTable(std::uint8_t* table, std::uint32_t* size, bool) {
    ++calls;
    if (notSupported)
        return IfTableLayout::NotSupported;
    const QByteArray t = build(rows);
    // The usual two calls: the first, with no table or too little room, only learns the size it
    // needs.
    if (!table || *size < std::uint32_t(t.size())) {
        *size = std::uint32_t(t.size());
        return IfTableLayout::InsufficientBuffer;
    }
    if (failSecondCall)
        return IfTableLayout::InsufficientBuffer;
    std::memcpy(table, t.constData(), std::size_t(t.size()));
    return IfTableLayout::NoError;
}

void FakeIfTable::setCounters(const QByteArray& descr, std::uint32_t in, std::uint32_t out) {
    for (Row& r : rows)
        if (r.descr == descr) {
            r.in = in;
            r.out = out;
        }
}

bool FakeIfTable::GetIfTable64(std::vector<IfRow64>& out) {
    out = has64 ? rows64 : std::vector<IfRow64>();
    return has64;
}
