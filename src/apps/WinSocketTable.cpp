#include "apps/WinSocketTable.h"

#include "apps/WinProcessOwner.h"
#include "net/WinIphlp.h"

#include <cstring>
#include <tcpestats.h>
#include <unordered_map>
#include <vector>

namespace {

// The table's ports are in network order in the low 16 bits.
std::uint16_t port(DWORD p) {
    return std::uint16_t(((p & 0xff) << 8) | ((p >> 8) & 0xff));
}

// The connection's key in place of a cookie: its addresses, ports and process.
std::uint64_t key(const TcpSocket& s) {
    std::uint64_t h = 1469598103934665603ULL;
    const auto mix = [&h](const void* data, std::size_t size) {
        const auto* b = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ b[i]) * 1099511628211ULL;
    };
    mix(s.local.bytes.data(), 16);
    mix(s.remote.bytes.data(), 16);
    mix(&s.localPort, 2);
    mix(&s.remotePort, 2);
    mix(&s.pid, 4);
    return h | 1; // never 0
}

// The bytes of one connection where their collection is on; it is switched on where allowed
// (denied: false once an administrator's right was found missing, so as not to ask again).
template <typename Row, typename Get, typename Set>
void counters(Row& row, Get get, Set set, TcpSocket& s, bool& denied) {
    TCP_ESTATS_DATA_RW_v0 rw{};
    TCP_ESTATS_DATA_ROD_v0 rod{};
    if (get(&row, TcpConnectionEstatsData, reinterpret_cast<PUCHAR>(&rw), 0, sizeof rw, nullptr, 0,
            0, reinterpret_cast<PUCHAR>(&rod), 0, sizeof rod) != NO_ERROR)
        return;
    if (!rw.EnableCollection) {
        if (denied)
            return;
        TCP_ESTATS_DATA_RW_v0 on{TRUE};
        const ULONG rc =
            set(&row, TcpConnectionEstatsData, reinterpret_cast<PUCHAR>(&on), 0, sizeof on, 0);
        denied = rc == ERROR_ACCESS_DENIED;
        // Counted from now on, from 0: a connection is not shown without its bytes for a read
        // (which would tell the user that they are withheld).
        s.counted = rc == NO_ERROR;
        return;
    }
    s.counted = true;
    s.bytesReceived = rod.ThruBytesReceived;
    s.bytesAcked = rod.ThruBytesAcked;
}

// Wine (8.0) exports GetPerTcpConnectionEStats as a stub that ends the program when called:
// under wine the rows come without counters.
bool estatsWork() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return !ntdll || !GetProcAddress(ntdll, "wine_get_version");
}

template <typename Table> bool fetch(ULONG family, std::vector<std::uint8_t>& buffer) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD size = DWORD(buffer.size());
        const DWORD rc = GetExtendedTcpTable(buffer.empty() ? nullptr : buffer.data(), &size, FALSE,
                                             family, TCP_TABLE_OWNER_PID_ALL, 0);
        if (rc == NO_ERROR && buffer.size() >= sizeof(Table))
            return true;
        if (rc != ERROR_INSUFFICIENT_BUFFER && rc != NO_ERROR)
            return false;
        // Connections come between the two calls: some room to spare.
        buffer.resize(size + size / 4 + sizeof(Table));
    }
    return false;
}

// Listeners and time-wait husks move nothing.
bool moving(DWORD state) {
    return state != MIB_TCP_STATE_LISTEN && state != MIB_TCP_STATE_TIME_WAIT &&
           state != MIB_TCP_STATE_CLOSED;
}

} // namespace

bool WinSocketTable::read(std::vector<TcpSocket>& rows) {
    rows.clear();
    static const bool bytes = estatsWork();
    // A process's owner asked once a read: a browser holds dozens of connections.
    std::unordered_map<DWORD, std::uint32_t> owners;
    const auto owner = [&owners](DWORD pid) {
        const auto [it, fresh] = owners.try_emplace(pid, 0);
        if (fresh)
            it->second = WinProcessOwner::uid(pid);
        return it->second;
    };
    std::vector<std::uint8_t> buffer;
    if (!fetch<MIB_TCPTABLE_OWNER_PID>(AF_INET, buffer))
        return false;
    const auto* four = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID*>(buffer.data());
    const DWORD count4 = std::min<DWORD>(
        four->dwNumEntries, DWORD((buffer.size() - offsetof(MIB_TCPTABLE_OWNER_PID, table)) /
                                  sizeof(MIB_TCPROW_OWNER_PID)));
    for (DWORD i = 0; i < count4; ++i) {
        const MIB_TCPROW_OWNER_PID& r = four->table[i];
        if (!moving(r.dwState))
            continue;
        TcpSocket s;
        s.local = IpAddress::v4(&r.dwLocalAddr);
        s.remote = IpAddress::v4(&r.dwRemoteAddr);
        s.localPort = port(r.dwLocalPort);
        s.remotePort = port(r.dwRemotePort);
        s.pid = r.dwOwningPid;
        s.uid = owner(r.dwOwningPid);
        s.cookie = key(s);
        MIB_TCPROW row{};
        row.dwState = r.dwState;
        row.dwLocalAddr = r.dwLocalAddr;
        row.dwLocalPort = r.dwLocalPort;
        row.dwRemoteAddr = r.dwRemoteAddr;
        row.dwRemotePort = r.dwRemotePort;
        if (bytes)
            counters(row, GetPerTcpConnectionEStats, SetPerTcpConnectionEStats, s, m_denied);
        rows.push_back(s);
    }
    std::vector<std::uint8_t> buffer6;
    // Without IPv6 the IPv4 rows stand alone.
    if (!fetch<MIB_TCP6TABLE_OWNER_PID>(AF_INET6, buffer6))
        return true;
    const auto* six = reinterpret_cast<const MIB_TCP6TABLE_OWNER_PID*>(buffer6.data());
    const DWORD count6 = std::min<DWORD>(
        six->dwNumEntries, DWORD((buffer6.size() - offsetof(MIB_TCP6TABLE_OWNER_PID, table)) /
                                 sizeof(MIB_TCP6ROW_OWNER_PID)));
    for (DWORD i = 0; i < count6; ++i) {
        const MIB_TCP6ROW_OWNER_PID& r = six->table[i];
        if (!moving(r.dwState))
            continue;
        TcpSocket s;
        s.local = IpAddress::v6(r.ucLocalAddr);
        s.remote = IpAddress::v6(r.ucRemoteAddr);
        s.localPort = port(r.dwLocalPort);
        s.remotePort = port(r.dwRemotePort);
        s.pid = r.dwOwningPid;
        s.uid = owner(r.dwOwningPid);
        s.cookie = key(s);
        MIB_TCP6ROW row{};
        row.State = MIB_TCP_STATE(r.dwState);
        std::memcpy(&row.LocalAddr, r.ucLocalAddr, 16);
        row.dwLocalScopeId = r.dwLocalScopeId;
        row.dwLocalPort = r.dwLocalPort;
        std::memcpy(&row.RemoteAddr, r.ucRemoteAddr, 16);
        row.dwRemoteScopeId = r.dwRemoteScopeId;
        row.dwRemotePort = r.dwRemotePort;
        if (bytes)
            counters(row, GetPerTcp6ConnectionEStats, SetPerTcp6ConnectionEStats, s, m_denied);
        rows.push_back(s);
    }
    return true;
}

bool WinSocketTable::openedCount(std::uint64_t& count) {
    MIB_TCPSTATS v4{}, v6{};
    // Both families or none: a count of one alone would miss the other's new connections.
    if (GetTcpStatisticsEx(&v4, AF_INET) != NO_ERROR ||
        GetTcpStatisticsEx(&v6, AF_INET6) != NO_ERROR)
        return false;
    count =
        std::uint64_t(v4.dwActiveOpens) + v4.dwPassiveOpens + v6.dwActiveOpens + v6.dwPassiveOpens;
    return true;
}
