// Arbitrary bytes as the interface table: the decoder must not crash, read past the buffer
// (AddressSanitizer watches) or yield records that no table could hold.
#include "FuzzInvariant.h"
#include "net/CIpHelper.h"
#include "net/IfTableRows.h"
#include "support/FakeMessageBoxes.h"
#include "support/RawIfTable.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The same bytes, read at a 4-byte stride, also serve as the 64-bit table.
class FuzzTable : public RawIfTable {
public:
    // Feeds the fuzz input to the 64-bit path of the helper too, so both tables come from the same
    // bytes and may disagree with each other.
    bool GetIfTable64(std::vector<IfRow64>& rows) override {
        rows.clear();
        const auto* d = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        // The bound keeps each 12-byte step inside the buffer, so 30 bytes give two rows and the
        // last 6 are dropped. The third word lands in the upper half of a 64-bit value, which
        // brings in numbers far beyond 32 bits.
        for (qsizetype at = 0; at + 12 <= bytes.size() && rows.size() < 64; at += 12)
            rows.push_back({IfTableRows::get32(d + at), IfTableRows::get32(d + at + 4),
                            quint64(IfTableRows::get32(d + at + 8)) << 32, 0});
        return !rows.empty();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTable table;
    table.bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    FakeMessageBoxes boxes;
    CIpHelper helper(table, boxes);
    const CInterfacesPtr all = helper.Interfaces();

    // A 4-byte count comes before records of 860 bytes, so 1,724 bytes hold (1724 - 4) / 860 = 2.
    // Without the size test the unsigned subtraction would wrap on short input.
    const std::size_t held = size < 4 ? 0 : (size - 4) / 860;
    require(std::size_t(all->Count()) <= held, "more records than the buffer holds");
    // Input under 4 bytes has passed the check above with a count of 0, so get32() is not reached
    // there.
    require(all->Count() == 0 || std::size_t(all->Count()) <= IfTableRows::get32(data),
            "more records than the count field");
    double in = 0, out = 0;
    for (const CInterfacePtr& rec : *all) {
        require(rec != nullptr, "empty record");
        const QString d = rec->InterfaceDescription();
        require(d.size() <= 255, "description longer than its field");
        require(!d.contains(QChar(0)), "NUL inside a description");
        require(rec->OctetsReceived() >= 0 && rec->OctetsReceived() <= 0xffffffffLL &&
                    rec->OctetsSent() >= 0 && rec->OctetsSent() <= 0xffffffffLL,
                "32-bit counter out of range");
        in += double(rec->OctetsReceived());
        out += double(rec->OctetsSent());
    }
    // Exact comparison of doubles works because whole 32-bit values add up without rounding while
    // the sum stays below 2^53.
    require(in == helper.BytesReceived() && out == helper.BytesSent(), "sums differ");
    return 0;
}
