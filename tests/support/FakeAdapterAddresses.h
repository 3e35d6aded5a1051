#pragma once

#include "apps/AdapterAddressSource.h"

// The interfaces' addresses as the test sets them.
class FakeAdapterAddresses : public AdapterAddressSource {
public:
    std::vector<AdapterAddress> rows;
    bool failing = false;
    bool read(std::vector<AdapterAddress>& out) override {
        out = failing ? std::vector<AdapterAddress>{} : rows;
        return !failing;
    }
};
