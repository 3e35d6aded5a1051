/*
 * Sends rtnetlink requests and turns the answers into Link values. dump() and get() go through
 * linkRequest() to request(), which hands each read to message(); that builds one Link per
 * RTM_NEWLINK and lets attribute() fill it. No state outlives a call, as each request opens and
 * closes its own socket. request() itself knows nothing of links, so other message types can use
 * it with their own header and callback.
 */
#include "net/RtnlLinks.h"

#include <cstring>
#include <ctime>
#include <libmnl/libmnl.h>
#include <linux/if_link.h>
#include <linux/rtnetlink.h>
#include <memory>

namespace RtnlLinks {

namespace {

struct SocketCloser {
    void operator()(mnl_socket* s) const { mnl_socket_close(s); }
};
using Socket = std::unique_ptr<mnl_socket, SocketCloser>;

// Big enough for one link message with all its attributes; the kernel sizes its dump parts to
// what the reader asked for.
constexpr std::size_t BufferSize = 64 * 1024;

int attribute(const nlattr* a, void* data) {
    Link& l = *static_cast<Link*>(data);
    switch (mnl_attr_get_type(a)) {
    case IFLA_IFNAME:
        // mnl_attr_get_str() relies on a terminating NUL, so the payload is validated first; a
        // name that fails stays empty and the link is still kept.
        if (mnl_attr_validate(a, MNL_TYPE_NUL_STRING) >= 0)
            l.name = mnl_attr_get_str(a);
        break;
    case IFLA_STATS64:
        // A block shorter than this struct is skipped, leaving the 32-bit one to fill in; a longer
        // one is accepted and its tail ignored.
        if (mnl_attr_get_payload_len(a) >= sizeof(rtnl_link_stats64)) {
            rtnl_link_stats64 s;
            std::memcpy(&s, mnl_attr_get_payload(a), sizeof s); // attributes are 4-aligned
            l.rxBytes = s.rx_bytes;
            l.txBytes = s.tx_bytes;
            l.wide = true;
        }
        break;
    // The order of the two blocks does not matter: if the 64-bit one comes later, it overwrites
    // these values.
    case IFLA_STATS:
        // Only where the kernel gives no 64-bit block.
        if (!l.wide && mnl_attr_get_payload_len(a) >= sizeof(rtnl_link_stats)) {
            rtnl_link_stats s;
            std::memcpy(&s, mnl_attr_get_payload(a), sizeof s);
            l.rxBytes = s.rx_bytes;
            l.txBytes = s.tx_bytes;
        }
        break;
    // The attribute's presence alone decides; its nested contents are not read.
    case IFLA_LINKINFO:
        l.virtualLink = true;
        break;
    default:
        break;
    }
    return MNL_CB_OK;
}

int message(const nlmsghdr* nlh, void* data) {
    if (nlh->nlmsg_type != RTM_NEWLINK || mnl_nlmsg_get_payload_len(nlh) < sizeof(ifinfomsg))
        return MNL_CB_OK;
    const auto* ifm = static_cast<const ifinfomsg*>(mnl_nlmsg_get_payload(nlh));
    Link l;
    l.index = std::uint32_t(ifm->ifi_index);
    l.flags = ifm->ifi_flags;
    mnl_attr_parse(nlh, sizeof(ifinfomsg), attribute, &l);
    static_cast<std::vector<Link>*>(data)->push_back(std::move(l));
    return MNL_CB_OK;
}

// Sends one RTM_GETLINK request and collects the answers.
bool linkRequest(bool all, std::uint32_t index, std::vector<Link>& links) {
    links.clear();
    ifinfomsg ifm{};
    ifm.ifi_family = AF_UNSPEC;
    ifm.ifi_index = all ? 0 : int(index);
    return request(RTM_GETLINK, all, &ifm, sizeof ifm, message, &links);
}

} // namespace

bool parse(const void* buffer, std::size_t size, std::vector<Link>& links) {
    return NetlinkMessages::run(buffer, size, 0, 0, message, &links) != MNL_CB_ERROR;
}

// On failure the callback may already have run for earlier reads, so whatever it collected can be
// incomplete.
bool request(std::uint16_t type, bool dump, const void* header, std::size_t headerSize,
             NetlinkMessages::Callback callback, void* data) {
    Socket nl(mnl_socket_open(NETLINK_ROUTE));
    if (!nl || mnl_socket_bind(nl.get(), 0, MNL_SOCKET_AUTOPID) < 0)
        return false;
    auto buf = std::make_unique<char[]>(BufferSize);
    // The request and the answers share this buffer, so nlh must not be used after the first
    // receive; seq is kept separately for that reason.
    nlmsghdr* nlh = mnl_nlmsg_put_header(buf.get());
    nlh->nlmsg_type = type;
    nlh->nlmsg_flags = NLM_F_REQUEST | (dump ? NLM_F_DUMP : 0);
    const unsigned seq = unsigned(std::time(nullptr));
    nlh->nlmsg_seq = seq;
    std::memcpy(mnl_nlmsg_put_extra_header(nlh, headerSize), header, headerSize);
    if (mnl_socket_sendto(nl.get(), nlh, nlh->nlmsg_len) < 0)
        return false;
    const unsigned portid = mnl_socket_get_portid(nl.get());
    for (;;) {
        const ssize_t n = mnl_socket_recvfrom(nl.get(), buf.get(), BufferSize);
        if (n <= 0)
            return false;
        const int rc = NetlinkMessages::run(buf.get(), std::size_t(n), seq, portid, callback, data);
        // A kernel refusal, an NLMSG_ERROR with a non-zero code, also arrives here as
        // MNL_CB_ERROR.
        if (rc == MNL_CB_ERROR)
            return false;
        // A dump ends with NLMSG_DONE (STOP); a single answer is one message.
        if (rc == MNL_CB_STOP || !dump)
            return true;
    }
}

bool dump(std::vector<Link>& links) {
    return linkRequest(true, 0, links);
}

bool get(std::uint32_t index, Link& link) {
    std::vector<Link> links;
    // link is written only when exactly one answer came and it carries the index asked for;
    // otherwise the caller's value stays untouched.
    if (!linkRequest(false, index, links) || links.size() != 1 || links[0].index != index)
        return false;
    link = std::move(links[0]);
    return true;
}

} // namespace RtnlLinks
