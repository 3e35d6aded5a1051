#include "apps/LinuxSocketTable.h"

#include "apps/SnmpTcpOpens.h"
#include "apps/SockDiagMessage.h"
#include "net/NetlinkMessages.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <libmnl/libmnl.h>
#include <linux/inet_diag.h>
#include <linux/sock_diag.h>
#include <linux/tcp.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

struct SocketCloser {
    void operator()(mnl_socket* s) const { mnl_socket_close(s); }
};
using Socket = std::unique_ptr<mnl_socket, SocketCloser>;

// The kernel's sock_diag multicast groups (linux/sock_diag.h) of closing TCP sockets.
constexpr unsigned DestroyGroups =
    1u << (SKNLGRP_INET_TCP_DESTROY - 1) | 1u << (SKNLGRP_INET6_TCP_DESTROY - 1);
// Room for a few thousand reports between two reads; the kernel caps it at what an
// unprivileged user may ask (net.core.rmem_max).
constexpr int ClosedBufferSize = 4 * 1024 * 1024;

// The kernel fills each read up to this; a few hundred sockets a read.
constexpr std::size_t BufferSize = 64 * 1024;

// Connections that can move bytes: listeners, time-wait husks (which carry no counters) and
// half-open requests are left out by the kernel itself.
// The kernel's TCP states (include/net/tcp_states.h), which no user header exports beside
// linux/tcp.h.
constexpr std::uint32_t TimeWait = 6, Close = 7, Listen = 10, NewSynRecv = 12;
constexpr std::uint32_t States =
    ((1u << 13) - 1) & ~(1u << TimeWait | 1u << Close | 1u << Listen | 1u << NewSynRecv);

int message(const nlmsghdr* nlh, void* data) {
    TcpSocket s;
    if (SockDiagMessage::parse(nlh, s))
        static_cast<std::vector<TcpSocket>*>(data)->push_back(s);
    return MNL_CB_OK;
}

} // namespace

void LinuxSocketTable::Closer::operator()(mnl_socket* s) const {
    mnl_socket_close(s);
}

LinuxSocketTable::LinuxSocketTable() = default;
LinuxSocketTable::~LinuxSocketTable() = default;

void LinuxSocketTable::watchClosed(bool on) {
    m_closed.reset();
    if (!on)
        return;
    mnl_socket* nl = mnl_socket_open2(NETLINK_SOCK_DIAG, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (!nl)
        return;
    m_closed.reset(nl);
    const int size = ClosedBufferSize;
    setsockopt(mnl_socket_get_fd(nl), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    if (mnl_socket_bind(nl, DestroyGroups, MNL_SOCKET_AUTOPID) < 0)
        m_closed.reset();
}

bool LinuxSocketTable::readClosed(std::vector<TcpSocket>& rows) {
    rows.clear();
    if (!m_closed)
        return false;
    auto buf = std::make_unique<char[]>(BufferSize);
    for (;;) {
        const ssize_t n = mnl_socket_recvfrom(m_closed.get(), buf.get(), BufferSize);
        if (n < 0)
            // Drained (EAGAIN), or reports were dropped for want of room (ENOBUFS).
            return errno == EAGAIN || errno == EWOULDBLOCK;
        if (n == 0)
            return true;
        // Multicast reports carry no sequence number and come from the kernel (port 0).
        mnl_cb_run(buf.get(), NetlinkMessages::whole(buf.get(), std::size_t(n)), 0, 0, message,
                   &rows);
    }
}

bool LinuxSocketTable::read(std::vector<TcpSocket>& rows) {
    rows.clear();
    Socket nl(mnl_socket_open(NETLINK_SOCK_DIAG));
    if (!nl || mnl_socket_bind(nl.get(), 0, MNL_SOCKET_AUTOPID) < 0)
        return false;
    auto buf = std::make_unique<char[]>(BufferSize);
    nlmsghdr* nlh = mnl_nlmsg_put_header(buf.get());
    // The older request form: the kernel answers it for both address families in one dump,
    // where SOCK_DIAG_BY_FAMILY takes one family a dump.
    nlh->nlmsg_type = TCPDIAG_GETSOCK;
    nlh->nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    const unsigned seq = unsigned(std::time(nullptr));
    nlh->nlmsg_seq = seq;
    auto* req = static_cast<inet_diag_req*>(mnl_nlmsg_put_extra_header(nlh, sizeof(inet_diag_req)));
    req->idiag_family = AF_UNSPEC;
    req->idiag_ext = 1 << (INET_DIAG_INFO - 1);
    req->idiag_states = States;
    if (mnl_socket_sendto(nl.get(), nlh, nlh->nlmsg_len) < 0)
        return false;
    const unsigned portid = mnl_socket_get_portid(nl.get());
    for (;;) {
        const ssize_t n = mnl_socket_recvfrom(nl.get(), buf.get(), BufferSize);
        // A read that is not whole messages is no answer of the kernel's.
        const int rc =
            n > 0 ? NetlinkMessages::run(buf.get(), std::size_t(n), seq, portid, message, &rows)
                  : MNL_CB_ERROR;
        if (rc == MNL_CB_ERROR) {
            rows.clear();
            return false;
        }
        if (rc == MNL_CB_STOP)
            return true;
    }
}

bool LinuxSocketTable::openedCount(std::uint64_t& count) {
    // Kept open: it is asked on every tick that brings traffic, and read again from its start.
    if (!m_snmp.isOpen()) {
        m_snmp.setFileName(QStringLiteral("/proc/net/snmp"));
        if (!m_snmp.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
    } else if (!m_snmp.seek(0)) {
        m_snmp.close();
        return false;
    }
    // A file of /proc tells no size: read to its end.
    return SnmpTcpOpens::parse(m_snmp.readAll(), count);
}
