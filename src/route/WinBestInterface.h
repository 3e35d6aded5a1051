#pragma once

#include "route/BestInterfaceSource.h"

// GetBestInterfaceEx towards an address that only the default route reaches, and the adapter
// named as the one-adapter counter reader names it. Nothing is sent. Compiled on Windows only
// (and by the MinGW-w64 probe).
class WinBestInterface : public BestInterfaceSource {
public:
    std::uint32_t bestInterface(Family family) override;
    std::string description(std::uint32_t index) override;

    // The system's answer for the family: 0 (NO_ERROR), or why there is no index, e.g. no route
    // or 50 (ERROR_NOT_SUPPORTED, wine's answer for IPv6).
    static std::uint32_t ask(Family family, std::uint32_t& index);
    // False when the system answers neither family (not even "no route"): nothing to follow.
    static bool answers();
};
