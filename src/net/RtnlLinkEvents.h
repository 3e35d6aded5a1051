#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct mnl_socket;

// The kernel's news of links made, changed (a new name) or removed, kept in a socket of its own
// until asked: a reader that remembers what it learned of a link knows when to forget it.
class RtnlLinkEvents {
public:
    RtnlLinkEvents();
    ~RtnlLinkEvents();
    RtnlLinkEvents(const RtnlLinkEvents&) = delete;
    RtnlLinkEvents& operator=(const RtnlLinkEvents&) = delete;

    // Every link index named by news since the last call, without waiting. False when news may
    // have been lost (the socket's buffer overflowed, or there is no socket): nothing learned
    // before can be trusted then.
    bool take(std::vector<std::uint32_t>& indexes);

    // The link indexes named by one read of link news, added to indexes; false when the read is
    // broken (its messages do not all fit).
    static bool parse(const void* buffer, std::size_t size, std::vector<std::uint32_t>& indexes);

private:
    struct Closer {
        void operator()(mnl_socket* s) const;
    };
    std::unique_ptr<mnl_socket, Closer> m_socket;
};
