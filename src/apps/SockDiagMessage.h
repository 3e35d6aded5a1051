#pragma once

#include "apps/SocketTableSource.h"

#include <cstddef>

struct nlmsghdr;

// One answer of the kernel's inet_diag dump (SOCK_DIAG_BY_FAMILY or its older TCPDIAG_GETSOCK
// form) read into a TcpSocket. The message is untrusted input: a payload shorter than the
// fixed header is refused, and a tcp_info shorter than this program's gives only the counters
// it holds in full.
namespace SockDiagMessage {

// False when the message is no inet_diag answer or too short to hold one.
bool parse(const nlmsghdr* nlh, TcpSocket& socket);

// The bytes of buffer that are whole netlink messages, from its start. libmnl takes a length of
// 2 GiB or more for a negative number that fits, and then steps on the spot for ever: a read
// whose messages do not all fit is refused before libmnl walks it.
std::size_t wholeMessages(const void* buffer, std::size_t size);

} // namespace SockDiagMessage
