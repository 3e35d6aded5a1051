#include "apps/SockDiagMessage.h"

#include <algorithm>
#include <cstring>
#include <libmnl/libmnl.h>
#include <linux/inet_diag.h>
#include <linux/sock_diag.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace SockDiagMessage {

namespace {

// A field of tcp_info read only when the kernel's block holds all of it: an older kernel's is
// shorter, and a newer one's longer than the header this program was built with.
template <typename T>
bool field(const std::uint8_t* info, std::size_t size, std::size_t offset, T& value) {
    if (offset + sizeof(T) > size)
        return false;
    std::memcpy(&value, info + offset, sizeof(T));
    return true;
}

int attribute(const nlattr* a, void* data) {
    if (mnl_attr_get_type(a) != INET_DIAG_INFO)
        return MNL_CB_OK;
    TcpSocket& s = *static_cast<TcpSocket*>(data);
    const auto* info = static_cast<const std::uint8_t*>(mnl_attr_get_payload(a));
    const std::size_t size = mnl_attr_get_payload_len(a);
    // The byte counters together or not at all: one without the other would skew a row.
    s.counted = field(info, size, offsetof(tcp_info, tcpi_bytes_acked), s.bytesAcked) &&
                field(info, size, offsetof(tcp_info, tcpi_bytes_received), s.bytesReceived);
    if (!s.counted)
        s.bytesAcked = s.bytesReceived = 0;
    return MNL_CB_OK;
}

IpAddress address(std::uint8_t family, const __be32* words) {
    return family == AF_INET6 ? IpAddress::v6(words) : IpAddress::v4(words);
}

} // namespace

bool parse(const nlmsghdr* nlh, TcpSocket& socket) {
    if (mnl_nlmsg_get_payload_len(nlh) < sizeof(inet_diag_msg))
        return false;
    inet_diag_msg msg;
    std::memcpy(&msg, mnl_nlmsg_get_payload(nlh), sizeof msg);
    if (msg.idiag_family != AF_INET && msg.idiag_family != AF_INET6)
        return false;
    TcpSocket s;
    s.cookie = std::uint64_t(msg.id.idiag_cookie[0]) | std::uint64_t(msg.id.idiag_cookie[1]) << 32;
    s.inode = msg.idiag_inode;
    s.uid = msg.idiag_uid;
    s.local = address(msg.idiag_family, msg.id.idiag_src);
    s.remote = address(msg.idiag_family, msg.id.idiag_dst);
    s.localPort = ntohs(msg.id.idiag_sport);
    s.remotePort = ntohs(msg.id.idiag_dport);
    // mnl_attr_parse stops at the first attribute that does not fit the message.
    mnl_attr_parse(nlh, sizeof(inet_diag_msg), attribute, &s);
    socket = s;
    return true;
}

} // namespace SockDiagMessage
