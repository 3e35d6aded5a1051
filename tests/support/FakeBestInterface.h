/*
 * Hands out preset interface indexes in place of a route lookup; description() turns an index into
 * text through the table.
 */
#pragma once

#include "route/BestInterfaceSource.h"

#include <map>

// Best interfaces and an index-to-description table set by the test.
class FakeBestInterface : public BestInterfaceSource {
public:
    std::uint32_t ipv4 = 0;
    std::uint32_t ipv6 = 0;
    std::map<std::uint32_t, std::string> table;

    std::uint32_t bestInterface(Family family) override {
        return family == Family::IPv4 ? ipv4 : ipv6;
    }
    std::string description(std::uint32_t index) override {
        const auto it = table.find(index);
        // An index missing from the table gives an empty string.
        return it == table.end() ? std::string() : it->second;
    }
};
