// Arbitrary bytes as one read of the kernel's socket diagnostics (a dump's part or destroy
// reports): the parser must not crash or read past a message (AddressSanitizer watches), must
// give counters only with the block that holds them, and the ledger must never count more than
// a socket's counters.
#include "FuzzInvariant.h"
#include "apps/SockDiagMessage.h"
#include "apps/SocketLedger.h"
#include "net/NetlinkMessages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libmnl/libmnl.h>
#include <vector>

namespace {

int message(const nlmsghdr* nlh, void* data) {
    TcpSocket s;
    if (SockDiagMessage::parse(nlh, s)) {
        require(s.local.family != IpAddress::Family::None, "a socket without a family");
        require(s.counted || (s.bytesReceived == 0 && s.bytesAcked == 0),
                "counters without their block");
        static_cast<std::vector<TcpSocket>*>(data)->push_back(s);
    }
    return MNL_CB_OK;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Netlink messages are 4-aligned in the kernel's buffer.
    std::vector<std::uint32_t> aligned((size + 3) / 4);
    if (size)
        std::memcpy(aligned.data(), data, size);
    std::vector<TcpSocket> rows;
    const std::size_t whole = NetlinkMessages::whole(aligned.data(), size);
    require(whole <= size, "more whole messages than bytes");
    mnl_cb_run(aligned.data(), whole, 0, 0, message, &rows);
    // The same rows read twice, the second time half of them as closing reports.
    SocketLedger ledger;
    ledger.step(rows);
    for (const SocketLedger::Growth& g : ledger.step(rows, rows.size() / 2)) {
        require(g.row < rows.size(), "a growth of no row");
        require(g.received <= rows[g.row].bytesReceived && g.acked <= rows[g.row].bytesAcked,
                "more growth than the counters");
        require(g.holder != nullptr, "a growth without its holder");
    }
    return 0;
}
