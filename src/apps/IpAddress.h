#pragma once

#include <array>
#include <cstdint>
#include <cstring>

// An IPv4 or IPv6 address in network order. An IPv4 address seen through an IPv6 socket
// (::ffff:a.b.c.d) is made a plain IPv4 one, so that it matches the adapter's address.
struct IpAddress {
    enum class Family : std::uint8_t { None, V4, V6 };
    Family family = Family::None;
    std::array<std::uint8_t, 16> bytes{}; // IPv4 in the first 4

    static IpAddress v4(const void* four) {
        IpAddress a;
        a.family = Family::V4;
        std::memcpy(a.bytes.data(), four, 4);
        return a;
    }
    static IpAddress v6(const void* sixteen) {
        IpAddress a;
        a.family = Family::V6;
        std::memcpy(a.bytes.data(), sixteen, 16);
        static constexpr std::uint8_t mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        if (std::memcmp(a.bytes.data(), mapped, 12) == 0)
            return v4(a.bytes.data() + 12);
        return a;
    }
    // 127.0.0.0/8 or ::1: traffic that stays on the loopback.
    bool loopback() const {
        static constexpr std::uint8_t one[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        return (family == Family::V4 && bytes[0] == 127) ||
               (family == Family::V6 && std::memcmp(bytes.data(), one, 16) == 0);
    }
    bool operator==(const IpAddress&) const = default;
};

struct IpAddressHash {
    std::size_t operator()(const IpAddress& a) const {
        std::uint64_t h = std::uint64_t(a.family);
        for (std::uint8_t b : a.bytes)
            h = h * 1099511628211ULL ^ b;
        return std::size_t(h);
    }
};
