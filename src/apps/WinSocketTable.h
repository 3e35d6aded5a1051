#pragma once

#include "apps/SocketTableSource.h"

// The TCP connections of Windows, IPv4 and IPv6, with the owning process of each
// (GetExtendedTcpTable) and its bytes where the system collects them
// (GetPerTcpConnectionEStats). Collecting is switched on per connection, which only an
// administrator may do: without it the rows come without counters. Windows has no socket
// cookie: a connection is keyed by its addresses, ports and process. Plain C++ with no Qt, so
// that the wine probe builds it alone.
class WinSocketTable : public SocketTableSource {
public:
    // The rows' users are WinProcessOwner's.
    bool read(std::vector<TcpSocket>& rows) override;
    bool openedCount(std::uint64_t& count) override;

private:
    // This user may not switch the counting on: an administrator's right, the same for the
    // whole run.
    bool m_denied = false;
};
