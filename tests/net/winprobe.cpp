// Runs the Windows table sources on a Windows system (wine in the tests): the classic table,
// the 64-bit table and the one-adapter reader. Prints every row; exits 1 on a row that does not
// decode, a table without its loopback row, or a reader that cannot find it.
#include "net/IfTableRows.h"
#include "net/WinAdapterCounters.h"
#include "net/WinIfCounterReader.h"
#include "net/WinIfTable.h"

#include <cstdio>
#include <map>
#include <vector>

namespace {

int failures = 0;

void check(bool ok, const char* what, unsigned row = 0) {
    if (!ok) {
        std::printf("FAIL: %s (row %u)\n", what, row);
        ++failures;
    }
}

} // namespace

int main() {
    constexpr std::uint32_t SoftwareLoopback = 24;
    WinIfTable table;
    std::uint32_t size = 0;
    const std::uint32_t query = table.GetIfTable(nullptr, &size, false);
    check(query != IfTableLayout::NotSupported && size > IfTableLayout::HeaderSize, "size query");
    std::vector<std::uint8_t> buffer(size);
    check(table.GetIfTable(buffer.data(), &size, false) == IfTableLayout::NoError, "table read");
    const std::uint32_t rows = IfTableRows::count(buffer.data(), buffer.size());
    check(rows > 0 && rows == IfTableRows::get32(buffer.data()), "every counted row is held");

    std::vector<IfRow64> wide;
    check(table.GetIfTable64(wide), "64-bit table read");
    std::map<std::uint32_t, IfRow64> byIndex;
    for (const IfRow64& r : wide)
        byIndex[r.index] = r;

    std::string loopback;
    std::uint32_t loopbackIndex = 0;
    for (std::uint32_t i = 0; i < rows; ++i) {
        const IfTableRows::Row r = IfTableRows::row(buffer.data(), i);
        // The description ends in its NUL, which the record's setter drops.
        const bool described = r.descr.size() >= 2 && r.descr.back() == '\0';
        const std::string text = described ? r.descr.substr(0, r.descr.size() - 1) : "";
        const auto w = byIndex.find(r.index);
        std::printf("row %u: index %u type %u speed %u in %u out %u in64 %llu out64 %llu '%s'\n",
                    i + 1, r.index, r.type, r.speed, r.inOctets, r.outOctets,
                    w == byIndex.end() ? 0ULL : (unsigned long long)w->second.inOctets,
                    w == byIndex.end() ? 0ULL : (unsigned long long)w->second.outOctets,
                    text.c_str());
        check(described, "description with its NUL", i + 1);
        check(r.index != 0, "interface index", i + 1);
        check(w != byIndex.end(), "row in the 64-bit table", i + 1);
        if (w != byIndex.end())
            check(w->second.inOctets >= r.inOctets % (1ULL << 32) ||
                      w->second.inOctets >= (1ULL << 32),
                  "64-bit counter at least the 32-bit one", i + 1);
        // The one-adapter reader finds each row by its description in the 64-bit table.
        WinIfCounterReader byDescription;
        check(described && byDescription.read(text).index == r.index,
              "description names the same interface in both tables", i + 1);
        if (r.type == SoftwareLoopback && loopback.empty()) {
            loopback = text;
            loopbackIndex = r.index;
        }
    }
    check(!loopback.empty(), "loopback row present");

    WinIfCounterReader reader;
    for (int i = 0; i < 2; ++i) { // found by description, then by index
        const IfCounters c = reader.read(loopback);
        check(c.present && c.index == loopbackIndex && c.wide, "reader finds the loopback");
    }
    check(!reader.read("no such adapter").present, "reader: an unknown adapter is absent");

    // Every adapter at once, as the usage history reads them: the 64-bit table's rows, named as
    // the one-adapter reader names them, the loopback no network card.
    std::vector<AdapterCounters> all;
    check(WinAdapterCounters().readAll(all), "every adapter read at once");
    check(all.size() == wide.size(), "as many adapters as 64-bit rows");
    for (const AdapterCounters& a : all) {
        const auto w = byIndex.find(a.index);
        check(w != byIndex.end() && w->second.inOctets <= a.download &&
                  w->second.outOctets <= a.upload,
              "adapter counters from the 64-bit table", a.index);
        check(WinIfCounterReader().read(a.name).index == a.index,
              "adapter named as the reader names it", a.index);
        if (a.index == loopbackIndex)
            check(!a.physical, "the loopback is no network card", a.index);
    }
    std::printf("%u rows, loopback '%s' (index %u): %s\n", rows, loopback.c_str(), loopbackIndex,
                failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
