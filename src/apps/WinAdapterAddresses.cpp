/*
 * Lists the adapters' unicast IPv4 and IPv6 addresses, one row per address: an adapter with two
 * addresses gives two rows under one name, and one with none gives no row. The system fills the
 * buffer with a linked list whose pointers lead back into it, so the buffer must stay as it is
 * during the walk. A failed read leaves rows empty.
 */
#include "apps/WinAdapterAddresses.h"

#include "net/WinIfCounterReader.h"
#include "net/WinIphlp.h"

#include <cstdint>
#include <vector>

bool WinAdapterAddresses::read(std::vector<AdapterAddress>& rows) {
    rows.clear();
    constexpr ULONG flags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST |
                            GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_SKIP_FRIENDLY_NAME;
    // 15 KB is Microsoft's advice for a first try; adapters may come between two calls.
    std::vector<std::uint8_t> buffer(15 * 1024);
    ULONG rc = ERROR_BUFFER_OVERFLOW;
    for (int attempt = 0; attempt < 4 && rc == ERROR_BUFFER_OVERFLOW; ++attempt) {
        ULONG size = ULONG(buffer.size());
        rc = GetAdaptersAddresses(AF_UNSPEC, flags, nullptr,
                                  reinterpret_cast<PIP_ADAPTER_ADDRESSES>(buffer.data()), &size);
        // On overflow the call has left the size it needs in size; a quarter is added, so 20000
        // bytes become 25000. A fourth overflow ends the loop and the read fails.
        if (rc == ERROR_BUFFER_OVERFLOW)
            buffer.resize(size + size / 4);
    }
    if (rc == ERROR_NO_DATA)
        return true;
    if (rc != NO_ERROR)
        return false;
    for (auto* a = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data()); a; a = a->Next) {
        // IfIndex is 0 on an adapter without IPv4; its IPv6 index then serves.
        const std::uint32_t index = a->IfIndex ? a->IfIndex : a->Ipv6IfIndex;
        std::string name = WinIfCounterReader::describe(index);
        if (name.empty() && a->Description)
            name = WinIfCounterReader::description(a->Description);
        for (const IP_ADAPTER_UNICAST_ADDRESS* u = a->FirstUnicastAddress; u; u = u->Next) {
            const sockaddr* sa = u->Address.lpSockaddr;
            if (sa && sa->sa_family == AF_INET)
                rows.push_back(
                    {name, IpAddress::v4(&reinterpret_cast<const sockaddr_in*>(sa)->sin_addr)});
            else if (sa && sa->sa_family == AF_INET6)
                rows.push_back(
                    {name, IpAddress::v6(&reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr)});
        }
    }
    return true;
}
