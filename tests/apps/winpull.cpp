// A Windows program that downloads, for the end-to-end test of the Applications under wine:
//   winpull ADDRESS PORT BYTES RATE
// asks the test's flow server for BYTES at RATE bytes a second over one TCP connection, prints
// the description of the adapter the connection uses (as the meter names adapters) once it is
// connected, and the bytes it received when the server closes.
#include "net/WinIphlp.h"

#include <ws2tcpip.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? std::size_t(size) : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
        return 1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(std::uint16_t(std::atoi(argv[2])));
    if (inet_pton(AF_INET, argv[1], &to.sin_addr) != 1)
        return 2;
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        std::printf("connect failed: %d\n", WSAGetLastError());
        return 1;
    }
    DWORD index = 0;
    MIB_IF_ROW2 row{};
    if (GetBestInterface(to.sin_addr.s_addr, &index) == NO_ERROR) {
        row.InterfaceIndex = index;
        if (GetIfEntry2(&row) == NO_ERROR)
            std::printf("adapter: %s\n", utf8(row.Description).c_str());
    }
    std::fflush(stdout);
    const std::string request =
        std::string("GET /wine/") + argv[3] + "/" + argv[4] + " HTTP/1.0\r\n\r\n";
    send(s, request.data(), int(request.size()), 0);
    char buffer[16384];
    long long received = 0;
    for (int n; (n = recv(s, buffer, sizeof buffer, 0)) > 0;)
        received += n;
    std::printf("received %lld\n", received);
    closesocket(s);
    WSACleanup();
    return 0;
}
