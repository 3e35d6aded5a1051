/*
 * Checks that a read's own length fields add up to its size before libmnl sees it, so a callback
 * never runs on part of a malformed read.
 */
#include "net/NetlinkMessages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <libmnl/libmnl.h>

namespace NetlinkMessages {

std::size_t whole(const void* buffer, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    std::size_t at = 0;
    // at never passes size, so the subtraction cannot wrap. A last message of 18 bytes aligns to
    // 20 but advances only 18.
    while (size - at >= sizeof(nlmsghdr)) {
        std::uint32_t length;
        std::memcpy(&length, bytes + at, sizeof length); // nlmsg_len comes first
        if (length < sizeof(nlmsghdr) || length > size - at)
            break;
        // The next message starts 4-aligned; the last may end unaligned.
        at += std::min<std::size_t>(MNL_ALIGN(std::size_t(length)), size - at);
    }
    return at;
}

int run(const void* buffer, std::size_t size, unsigned seq, unsigned portid, Callback callback,
        void* data) {
    if (whole(buffer, size) != size)
        return MNL_CB_ERROR;
    return mnl_cb_run(buffer, size, seq, portid, callback, data);
}

} // namespace NetlinkMessages
