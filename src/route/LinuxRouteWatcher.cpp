/*
 * Keeps m_state in step with the kernel's links and default routes and signals when the chosen
 * interface's name changes. Dump answers and notifications both pass through onMessage() to
 * apply(), which turns each message into an edit of m_state. The constructor subscribes, dumps and
 * records the first choice; after that the notifier calls readNotifications(), which drains the
 * socket and leaves the comparison with m_active to update().
 */
#include "route/LinuxRouteWatcher.h"

#include "net/NetlinkMessages.h"
#include "net/RtnlLinks.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <libmnl/libmnl.h>
#include <linux/if.h>
#include <linux/rtnetlink.h>
#include <memory>

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

struct RouteAttributes {
    int oif = 0;
    // A route announced without RTA_PRIORITY keeps 0, the lowest metric there is.
    quint32 metric = 0;
    quint32 table = 0;
};

int routeAttribute(const nlattr* a, void* data) {
    auto& r = *static_cast<RouteAttributes*>(data);
    // Attributes of another size, such as a 16-byte IPv6 gateway, are passed over; MNL_CB_OK lets
    // the parse go on to the next one.
    if (mnl_attr_validate(a, MNL_TYPE_U32) < 0)
        return MNL_CB_OK;
    switch (mnl_attr_get_type(a)) {
    case RTA_OIF:
        r.oif = int(mnl_attr_get_u32(a));
        break;
    case RTA_PRIORITY:
        r.metric = mnl_attr_get_u32(a);
        break;
    case RTA_TABLE:
        r.table = mnl_attr_get_u32(a);
        break;
    default:
        break;
    }
    return MNL_CB_OK;
}

int linkName(const nlattr* a, void* data) {
    if (mnl_attr_get_type(a) == IFLA_IFNAME && mnl_attr_validate(a, MNL_TYPE_NUL_STRING) >= 0)
        *static_cast<QString*>(data) = QString::fromUtf8(mnl_attr_get_str(a));
    return MNL_CB_OK;
}

int onMessage(const nlmsghdr* nlh, void* data) {
    static_cast<LinuxRouteWatcher*>(data)->apply(nlh);
    return MNL_CB_OK;
}

// One dump of the given type, its answers applied as they come; AF_UNSPEC asks for all families.
void dump(quint16 type, LinuxRouteWatcher& watcher) {
    if (type == RTM_GETLINK) {
        ifinfomsg ifm{};
        RtnlLinks::request(type, true, &ifm, sizeof ifm, onMessage, &watcher);
    } else {
        rtmsg rtm{};
        RtnlLinks::request(type, true, &rtm, sizeof rtm, onMessage, &watcher);
    }
}

} // namespace

LinuxRouteWatcher::LinuxRouteWatcher(QObject* parent) : RouteWatcher(parent) {
    m_socket = mnl_socket_open(NETLINK_ROUTE);
    if (!m_socket)
        return;
    // Subscribed before the dump: what changes in between is queued and applied after it.
    if (mnl_socket_bind(m_socket, RTMGRP_LINK | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE,
                        MNL_SOCKET_AUTOPID) < 0) {
        mnl_socket_close(m_socket);
        m_socket = nullptr;
        return;
    }
    const int fd = mnl_socket_get_fd(m_socket);
    // Non-blocking is what ends the loop in readNotifications(): once the queue is empty the read
    // fails instead of stopping the event loop.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LinuxRouteWatcher::readNotifications);
    resync();
    // Set directly rather than through update(), as nobody can be connected to changed() during
    // construction.
    m_active = m_state.chosen();
}

LinuxRouteWatcher::~LinuxRouteWatcher() {
    // Deleted by hand before the socket is closed; as a child object it would otherwise outlive
    // this body and watch a closed descriptor.
    delete m_notifier;
    if (m_socket)
        mnl_socket_close(m_socket);
}

// Cleared first because a dump lists only what exists now: anything that vanished unnoticed would
// otherwise stay. m_active is left alone, so the caller has to compare afterwards.
void LinuxRouteWatcher::resync() {
    m_state.clear();
    dump(RTM_GETLINK, *this);
    dump(RTM_GETROUTE, *this);
}

void LinuxRouteWatcher::apply(const nlmsghdr* nlh) {
    const quint16 type = nlh->nlmsg_type;
    if ((type == RTM_NEWLINK || type == RTM_DELLINK) &&
        mnl_nlmsg_get_payload_len(nlh) >= sizeof(ifinfomsg)) {
        const auto* ifm = static_cast<const ifinfomsg*>(mnl_nlmsg_get_payload(nlh));
        if (type == RTM_DELLINK) {
            m_state.removeLink(ifm->ifi_index);
            return;
        }
        RouteState::Link link{ifm->ifi_index,
                              {},
                              (ifm->ifi_flags & IFF_UP) != 0,
                              (ifm->ifi_flags & IFF_RUNNING) != 0};
        mnl_attr_parse(nlh, sizeof(ifinfomsg), linkName, &link.name);
        m_state.setLink(link);
        return;
    }
    if ((type != RTM_NEWROUTE && type != RTM_DELROUTE) ||
        mnl_nlmsg_get_payload_len(nlh) < sizeof(rtmsg))
        return;
    const auto* rtm = static_cast<const rtmsg*>(mnl_nlmsg_get_payload(nlh));
    RouteAttributes a;
    // The header field holds only 8 bits, so it is a starting value that RTA_TABLE, when present,
    // overwrites with the full 32-bit id.
    a.table = rtm->rtm_table;
    mnl_attr_parse(nlh, sizeof(rtmsg), routeAttribute, &a);
    // Default routes of the main table only: policy tables (a VPN's own) are not the default.
    if (rtm->rtm_dst_len != 0 || rtm->rtm_type != RTN_UNICAST || a.table != RT_TABLE_MAIN ||
        a.oif == 0 || (rtm->rtm_family != AF_INET && rtm->rtm_family != AF_INET6))
        return;
    const RouteState::Route route{rtm->rtm_family == AF_INET ? RouteState::Family::IPv4
                                                             : RouteState::Family::IPv6,
                                  a.oif, a.metric};
    if (type == RTM_NEWROUTE)
        m_state.addRoute(route);
    else
        m_state.removeRoute(route);
}

void LinuxRouteWatcher::readNotifications() {
    auto buf = std::make_unique<char[]>(BufferSize);
    for (;;) {
        const ssize_t n = mnl_socket_recvfrom(m_socket, buf.get(), BufferSize);
        if (n < 0 && errno == ENOBUFS) {
            // The kernel dropped notifications: what is known may be wrong, so ask again.
            resync();
            continue;
        }
        if (n <= 0)
            break;
        // A read that is not whole messages lost news as an overflow does.
        if (NetlinkMessages::whole(buf.get(), std::size_t(n)) != std::size_t(n)) {
            resync();
            continue;
        }
        // Zero for sequence number and port turns off libmnl's matching of both, since
        // notifications answer no request.
        mnl_cb_run(buf.get(), std::size_t(n), 0, 0, onMessage, this);
    }
    // Once for the whole queue: a default route deleted and added again on the same interface
    // within one batch emits nothing.
    update();
}

void LinuxRouteWatcher::update() {
    const QString now = m_state.chosen();
    if (now == m_active)
        return;
    // Stored before the signal, so that a slot calling activeInterface() already gets the new
    // name.
    m_active = now;
    Q_EMIT changed();
}
