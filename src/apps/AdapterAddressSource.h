#pragma once

#include "apps/IpAddress.h"

#include <string>
#include <vector>

// One address of an interface, the interface named as the interface table names it.
struct AdapterAddress {
    std::string adapter;
    IpAddress address;
};

// The addresses of every interface: a connection's local address tells the adapter it uses.
class AdapterAddressSource {
public:
    virtual ~AdapterAddressSource() = default;
    // False when the system refused the read; rows is then empty.
    virtual bool read(std::vector<AdapterAddress>& rows) = 0;
};
