#pragma once

#include "apps/SocketTableSource.h"

#include <QFile>
#include <memory>

struct mnl_socket;

// Every TCP socket of the network namespace, IPv4 and IPv6, from one inet_diag dump on a
// NETLINK_SOCK_DIAG socket: what `ss -ti` shows, readable by any user. Closing sockets are
// reported by the kernel's destroy notifications (what `ss -E` shows), open to any user too.
class LinuxSocketTable : public SocketTableSource {
public:
    LinuxSocketTable();
    ~LinuxSocketTable() override;
    bool read(std::vector<TcpSocket>& rows) override;
    void watchClosed(bool on) override;
    bool readClosed(std::vector<TcpSocket>& rows) override;
    bool openedCount(std::uint64_t& count) override;

private:
    struct Closer {
        void operator()(mnl_socket* s) const;
    };
    std::unique_ptr<mnl_socket, Closer> m_closed;
    QFile m_snmp; // the kernel's TCP statistics
};
