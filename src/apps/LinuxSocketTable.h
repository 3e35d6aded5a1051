#pragma once

#include "apps/SocketTableSource.h"

// Every TCP socket of the network namespace, IPv4 and IPv6, from one inet_diag dump on a
// NETLINK_SOCK_DIAG socket: what `ss -ti` shows, readable by any user.
class LinuxSocketTable : public SocketTableSource {
public:
    bool read(std::vector<TcpSocket>& rows) override;
};
