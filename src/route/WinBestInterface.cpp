#include "route/WinBestInterface.h"

#include "net/WinIfCounterReader.h"
#include "net/WinIphlp.h"

#include <cstring>

std::uint32_t WinBestInterface::ask(Family family, std::uint32_t& index) {
    // Addresses set aside for documentation (RFC 5737, RFC 3849): no network should route them
    // on its own, so the default route answers (or a VPN's two half-default routes, which then
    // carry the traffic anyway). GetBestInterfaceEx only looks the route up.
    SOCKADDR_INET to{};
    if (family == Family::IPv4) {
        to.Ipv4.sin_family = AF_INET;
        const UCHAR documentation[4] = {198, 51, 100, 1};
        std::memcpy(&to.Ipv4.sin_addr, documentation, sizeof documentation);
    } else {
        to.Ipv6.sin6_family = AF_INET6;
        const UCHAR documentation[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0,
                                         0,    0,    0,    0,    0, 0, 0, 1};
        std::memcpy(&to.Ipv6.sin6_addr, documentation, sizeof documentation);
    }
    DWORD found = 0;
    const DWORD rc = ::GetBestInterfaceEx(reinterpret_cast<sockaddr*>(&to), &found);
    index = rc == NO_ERROR ? found : 0;
    return rc;
}

std::uint32_t WinBestInterface::bestInterface(Family family) {
    std::uint32_t index = 0;
    ask(family, index);
    return index;
}

std::string WinBestInterface::description(std::uint32_t index) {
    return WinIfCounterReader::describe(index);
}

bool WinBestInterface::answers() {
    std::uint32_t index = 0;
    return ask(Family::IPv4, index) != ERROR_NOT_SUPPORTED ||
           ask(Family::IPv6, index) != ERROR_NOT_SUPPORTED;
}
