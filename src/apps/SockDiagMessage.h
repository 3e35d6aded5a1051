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

} // namespace SockDiagMessage
