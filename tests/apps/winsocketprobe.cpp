// Runs the Windows socket table on a Windows system (wine in the tests): a connection of this
// program over the loopback, IPv4, must be listed with this process as its owner and as this
// user's; its bytes are printed where the system collects them (an administrator's Windows),
// else the probe says that they are not collected. Exits 1 when the connection is missing.
#include "apps/WinProcessOwner.h"
#include "apps/WinSocketTable.h"
#include "net/WinIphlp.h"

#include <cstdio>
#include <vector>

int main() {
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
        return 1;
    SOCKET l = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int len = sizeof a;
    if (bind(l, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(l, 1) != 0 ||
        getsockname(l, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return 1;
    SOCKET c = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (connect(c, reinterpret_cast<sockaddr*>(&a), len) != 0)
        return 1;
    SOCKET s = accept(l, nullptr, nullptr);
    std::vector<char> data(100000, 'x');
    int sent = 0, got = 0;
    while (sent < int(data.size()))
        sent += send(c, data.data() + sent, int(data.size()) - sent, 0);
    while (got < sent) {
        const int n = recv(s, data.data(), int(data.size()), 0);
        if (n <= 0)
            return 1;
        got += n;
    }
    sockaddr_in mine{};
    int mineLen = sizeof mine;
    getsockname(c, reinterpret_cast<sockaddr*>(&mine), &mineLen);

    WinSocketTable table;
    std::vector<TcpSocket> rows;
    // The first read switches collection on where allowed; the second shows the bytes.
    if (!table.read(rows) || !table.read(rows)) {
        std::printf("FAIL: the table could not be read\n");
        return 1;
    }
    std::printf("%zu connections\n", rows.size());
    const TcpSocket* found = nullptr;
    for (const TcpSocket& r : rows)
        if (r.localPort == ntohs(mine.sin_port) && r.remotePort == ntohs(a.sin_port))
            found = &r;
    if (!found) {
        std::printf("FAIL: this program's connection is not listed\n");
        return 1;
    }
    int failures = 0;
    if (found->pid != GetCurrentProcessId()) {
        std::printf("FAIL: owner %u, not this process %lu\n", found->pid, GetCurrentProcessId());
        ++failures;
    }
    if (found->uid != WinProcessOwner::OwnUid) {
        std::printf("FAIL: this program's connection is shown as another user's\n");
        ++failures;
    }
    if (!found->local.loopback() || found->cookie == 0) {
        std::printf("FAIL: address or key\n");
        ++failures;
    }
    if (found->counted)
        std::printf("bytes: %llu received, %llu acknowledged\n",
                    static_cast<unsigned long long>(found->bytesReceived),
                    static_cast<unsigned long long>(found->bytesAcked));
    else
        std::printf("bytes: not collected here (Windows collects them only where an "
                    "administrator switched it on; wine does not collect them)\n");
    std::printf(failures ? "FAIL\n" : "ok: owner process and user of the connection\n");
    closesocket(s);
    closesocket(c);
    closesocket(l);
    WSACleanup();
    return failures ? 1 : 0;
}
