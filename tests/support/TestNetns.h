#pragma once

#include "support/SystemWait.h"

#include <QString>
#include <QStringList>

// A private network for traffic tests: the calling process moves into a new network namespace
// and gets a veth pair whose far end lives in a second namespace of its own, with IPv6 off and a
// static neighbour, so that only what the test sends crosses it. The process also gets a mount
// namespace of its own with sysfs mounted anew, so that /sys/class/net shows the new network
// namespace (as `ip netns exec` does). Needs root.
class TestNetns {
public:
    // False (with the reason in error()) when namespaces cannot be made here.
    bool setUp();
    ~TestNetns();

    QString error() const { return m_error; }
    QString localIf() const { return QStringLiteral("wt0"); }
    QString peerAddress() const { return QStringLiteral("10.99.0.2"); }
    // Runs a command in the calling process's namespace; false on failure or when it has not
    // ended within timeoutMs.
    bool run(const QString& program, const QStringList& args, int timeoutMs = SystemWait::Ms);
    // Runs `ip -batch` on the commands, one a line, with time in proportion to their number.
    bool batch(const QString& commands);
    // Sends count UDP datagrams of size bytes each to the peer (a port nobody listens on).
    bool sendUdp(int count, int size);
    // Sends count Ethernet frames of size bytes out of a local interface (packet socket).
    bool sendFrames(const QString& interfaceName, int count, int size);
    // Sets the MTU of both ends of the veth, so that large datagrams pass unfragmented.
    bool setMtu(int mtu);

    // Bytes on the wire per datagram: UDP 8, IPv4 20, Ethernet 14 bytes of headers.
    static constexpr int HeaderBytes = 42;

private:
    QString m_peerNs;
    QString m_error;
};
