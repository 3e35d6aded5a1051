/*
 * Subscribes a non-blocking rtnetlink socket to link changes and, when asked, drains what has
 * queued up into a list of interface indexes. If the socket cannot be bound or made non-blocking
 * it is dropped, and take() then fails on every call. Indexes are listed as they arrive, so a link
 * that changed twice appears twice.
 */
#include "net/RtnlLinkEvents.h"

#include "net/NetlinkMessages.h"

#include <cerrno>
#include <fcntl.h>
#include <libmnl/libmnl.h>
#include <linux/rtnetlink.h>

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

// Other message types, and link messages too short for their header, are passed over without
// failing the read.
int message(const nlmsghdr* nlh, void* data) {
    if ((nlh->nlmsg_type == RTM_NEWLINK || nlh->nlmsg_type == RTM_DELLINK) &&
        mnl_nlmsg_get_payload_len(nlh) >= sizeof(ifinfomsg)) {
        const auto* ifm = static_cast<const ifinfomsg*>(mnl_nlmsg_get_payload(nlh));
        static_cast<std::vector<std::uint32_t>*>(data)->push_back(std::uint32_t(ifm->ifi_index));
    }
    return MNL_CB_OK;
}

} // namespace

void RtnlLinkEvents::Closer::operator()(mnl_socket* s) const {
    mnl_socket_close(s);
}

RtnlLinkEvents::RtnlLinkEvents() : m_socket(mnl_socket_open(NETLINK_ROUTE)) {
    if (m_socket && mnl_socket_bind(m_socket.get(), RTMGRP_LINK, MNL_SOCKET_AUTOPID) < 0)
        m_socket.reset();
    if (m_socket) {
        const int fd = mnl_socket_get_fd(m_socket.get());
        // take() reads until the queue is empty; a blocking socket would hang there until the next
        // link change.
        if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) < 0)
            m_socket.reset();
    }
}

RtnlLinkEvents::~RtnlLinkEvents() = default;

bool RtnlLinkEvents::parse(const void* buffer, std::size_t size,
                           std::vector<std::uint32_t>& indexes) {
    return NetlinkMessages::run(buffer, size, 0, 0, message, &indexes) != MNL_CB_ERROR;
}

bool RtnlLinkEvents::take(std::vector<std::uint32_t>& indexes) {
    indexes.clear();
    if (!m_socket)
        return false;
    auto buf = std::make_unique<char[]>(BufferSize);
    // Once false it stays false, but draining goes on so that old news does not linger for the
    // next call.
    bool complete = true;
    for (;;) {
        const ssize_t n = mnl_socket_recvfrom(m_socket.get(), buf.get(), BufferSize);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return complete;
        // An overflow drops news; the socket goes on with what came after it.
        if (n < 0 && errno == ENOBUFS) {
            complete = false;
            continue;
        }
        if (n <= 0)
            return false;
        // Broken news names no link: treated as lost.
        if (!parse(buf.get(), std::size_t(n), indexes))
            complete = false;
    }
}
