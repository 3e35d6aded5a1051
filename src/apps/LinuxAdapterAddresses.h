#pragma once

#include "apps/AdapterAddressSource.h"

// The interfaces' IPv4 and IPv6 addresses from getifaddrs().
class LinuxAdapterAddresses : public AdapterAddressSource {
public:
    bool read(std::vector<AdapterAddress>& rows) override;
};
