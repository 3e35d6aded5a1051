/*
 * Walks the list that getifaddrs() allocates and turns each IPv4 or IPv6 entry into a row of
 * interface name and address.
 */
#include "apps/LinuxAdapterAddresses.h"

#include <ifaddrs.h>
#include <netinet/in.h>

bool LinuxAdapterAddresses::read(std::vector<AdapterAddress>& rows) {
    rows.clear();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, so this test must precede the look
        // at the family.
        if (!a->ifa_addr || !a->ifa_name)
            continue;
        if (a->ifa_addr->sa_family == AF_INET)
            rows.push_back(
                {a->ifa_name,
                 IpAddress::v4(&reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr)});
        else if (a->ifa_addr->sa_family == AF_INET6)
            rows.push_back(
                {a->ifa_name,
                 IpAddress::v6(&reinterpret_cast<const sockaddr_in6*>(a->ifa_addr)->sin6_addr)});
    }
    freeifaddrs(list);
    return true;
}
