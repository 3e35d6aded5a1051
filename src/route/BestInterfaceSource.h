#pragma once

#include <cstdint>
#include <string>

// Where the system would send a packet to the internet, asked one address family at a time
// (GetBestInterfaceEx on Windows), and the adapter behind an interface index. Plain C++, so that
// the Windows implementation builds without Qt and the choice below is tested anywhere.
class BestInterfaceSource {
public:
    enum class Family { IPv4, IPv6 };

    virtual ~BestInterfaceSource() = default;
    // The interface index the family's best route leaves through; 0 when it has none.
    virtual std::uint32_t bestInterface(Family family) = 0;
    // The adapter's description (UTF-8) as the interface table names it; empty when no
    // interface has this index (any more).
    virtual std::string description(std::uint32_t index) = 0;

    // The adapter that carries the active connection: IPv4's, else IPv6's; empty when neither
    // family has a route to an adapter that is still there.
    std::string activeDescription();
};
