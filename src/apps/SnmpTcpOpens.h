#pragma once

#include <QByteArray>
#include <cstdint>

// How many TCP connections the network namespace has opened so far, both ways (ActiveOpens and
// PassiveOpens of /proc/net/snmp: a "Tcp:" line of names, then one of numbers; IPv6 counts
// there too). A read of the socket table is worth its cost when this moved.
class SnmpTcpOpens {
public:
    static bool parse(const QByteArray& snmp, std::uint64_t& opened);
};
