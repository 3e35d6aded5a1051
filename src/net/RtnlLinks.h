#pragma once

#include "net/NetlinkMessages.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The kernel's network interfaces through rtnetlink (RTM_GETLINK), with the 64-bit counters of
// IFLA_STATS64.
namespace RtnlLinks {

struct Link {
    std::string name;
    std::uint32_t index = 0;
    std::uint32_t flags = 0; // IFF_*
    std::uint64_t rxBytes = 0;
    std::uint64_t txBytes = 0;
    bool wide = false; // the counters came from IFLA_STATS64
    // Made by a driver of software links (veth, bridge, tun, vlan, wireguard...), which the
    // kernel describes with IFLA_LINKINFO; a network card's driver does not. Its bytes also
    // cross a physical link, or never leave the machine.
    bool virtualLink = false;
};

// Every interface of the calling thread's network namespace; false when the kernel refused.
bool dump(std::vector<Link>& links);
// One interface by index; false when it does not exist (any more).
bool get(std::uint32_t index, Link& link);

// One read of RTM_GETLINK answers or link news, every link it describes added to links; false
// when the read is broken (its messages do not all fit).
bool parse(const void* buffer, std::size_t size, std::vector<Link>& links);

// Sends one request of the given type with its family header on a socket of its own and hands
// every answer to callback, up to the end of a dump or the one answer; false on failure.
bool request(std::uint16_t type, bool dump, const void* header, std::size_t headerSize,
             NetlinkMessages::Callback callback, void* data);

} // namespace RtnlLinks
