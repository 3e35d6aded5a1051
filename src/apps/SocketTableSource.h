#pragma once

#include "apps/IpAddress.h"

#include <cstdint>
#include <vector>

// One TCP connection as the system describes it to any user: who owns it and what it moved.
struct TcpSocket {
    std::uint64_t cookie = 0; // the kernel's id of the socket, never reused while it lives
    std::uint32_t inode = 0;  // 0 once no process holds it (an orphan closing down)
    std::uint32_t uid = 0;
    // The process that holds it, where the table itself names it (Windows); 0 where the owner is
    // found through the inode.
    std::uint32_t pid = 0;
    IpAddress local;
    IpAddress remote;
    std::uint16_t localPort = 0;
    std::uint16_t remotePort = 0;
    // Payload bytes: received, and sent and acknowledged by the peer (retransmissions once).
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesAcked = 0;
    bool counted = false; // the counters above were given (the kernel may leave them out)

    bool operator==(const TcpSocket&) const = default;
};

// The system's table of TCP connections, IPv4 and IPv6, read whole.
class SocketTableSource {
public:
    virtual ~SocketTableSource() = default;
    // False when the system refused the read; rows is then empty.
    virtual bool read(std::vector<TcpSocket>& rows) = 0;

    // Whether the system reports each socket that closes, with its last counters, from now on
    // (on) or no more (off): what a connection moved after the last read is then not lost.
    // The reports cost the system a message a socket, so they are on only while someone reads.
    virtual void watchClosed(bool on) { (void)on; }
    // The sockets that closed since the previous call; false when reports were lost (or none
    // are watched).
    virtual bool readClosed(std::vector<TcpSocket>& rows) {
        rows.clear();
        return false;
    }
    // How many connections the system has opened so far, both ways (its TCP statistics); false
    // where it cannot tell. Connections already seen are counted to their last byte whenever
    // the table is read next (their closing is reported), so a read is urgent only when new
    // ones came, whose owner must be found while they live.
    virtual bool openedCount(std::uint64_t& count) {
        (void)count;
        return false;
    }
};
