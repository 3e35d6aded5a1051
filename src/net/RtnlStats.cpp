#include "net/RtnlStats.h"

#include "net/NetlinkMessages.h"
#include "net/RtnlLinks.h"

#include <cstring>
#include <libmnl/libmnl.h>
#include <linux/if_link.h>
#include <linux/rtnetlink.h>

namespace RtnlStats {

namespace {

int attribute(const nlattr* a, void* data) {
    auto& l = *static_cast<LinkCounters*>(data);
    if (mnl_attr_get_type(a) == IFLA_STATS_LINK_64 &&
        mnl_attr_get_payload_len(a) >= sizeof(rtnl_link_stats64)) {
        rtnl_link_stats64 s;
        std::memcpy(&s, mnl_attr_get_payload(a), sizeof s); // attributes are 4-aligned
        l.rxBytes = s.rx_bytes;
        l.txBytes = s.tx_bytes;
        l.known = true;
    }
    return MNL_CB_OK;
}

int message(const nlmsghdr* nlh, void* data) {
    if (nlh->nlmsg_type != RTM_NEWSTATS)
        return MNL_CB_OK;
    // A message too short for its header names no link: the whole read is not to be trusted
    // (a link left out would be counted whole at the next).
    if (mnl_nlmsg_get_payload_len(nlh) < sizeof(if_stats_msg))
        return MNL_CB_ERROR;
    const auto* ifsm = static_cast<const if_stats_msg*>(mnl_nlmsg_get_payload(nlh));
    LinkCounters l;
    l.index = ifsm->ifindex;
    if (mnl_attr_parse(nlh, sizeof(if_stats_msg), attribute, &l) < 0)
        l = LinkCounters{ifsm->ifindex};
    static_cast<std::vector<LinkCounters>*>(data)->push_back(l);
    return MNL_CB_OK;
}

} // namespace

bool parse(const void* buffer, std::size_t size, std::vector<LinkCounters>& links) {
    return NetlinkMessages::run(buffer, size, 0, 0, message, &links) != MNL_CB_ERROR;
}

bool dump(std::vector<LinkCounters>& links) {
    links.clear();
    if_stats_msg ifsm{};
    ifsm.family = AF_UNSPEC;
    ifsm.filter_mask = IFLA_STATS_FILTER_BIT(IFLA_STATS_LINK_64);
    if (RtnlLinks::request(RTM_GETSTATS, true, &ifsm, sizeof ifsm, message, &links))
        return true;
    links.clear();
    return false;
}

} // namespace RtnlStats
