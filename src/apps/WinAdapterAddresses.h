#pragma once

#include "apps/AdapterAddressSource.h"

// The adapters' IPv4 and IPv6 unicast addresses from GetAdaptersAddresses, each adapter named
// as the meter names it (the interface table's description for its index).
class WinAdapterAddresses : public AdapterAddressSource {
public:
    bool read(std::vector<AdapterAddress>& rows) override;
};
