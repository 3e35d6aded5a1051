#pragma once

#include <cstddef>

struct nlmsghdr;

// One read of a netlink socket walked message by message. The bytes are untrusted: libmnl takes
// a length of 2 GiB or more for a negative number that fits, and then steps on the spot for
// ever, so a read is measured here before libmnl walks it.
namespace NetlinkMessages {

using Callback = int (*)(const nlmsghdr* nlh, void* data);

// The bytes of buffer that are whole messages, from its start.
std::size_t whole(const void* buffer, std::size_t size);

// Hands every message of a read to callback, as mnl_cb_run does (a seq or portid of 0 takes any);
// a read whose messages do not all fit is refused whole with MNL_CB_ERROR.
int run(const void* buffer, std::size_t size, unsigned seq, unsigned portid, Callback callback,
        void* data);

} // namespace NetlinkMessages
