#pragma once

#include "net/AdapterCountersSource.h"

// Every adapter's counters as the test sets them; a failing read gives nothing.
class FakeAdapterCounters : public AdapterCountersSource {
public:
    std::vector<AdapterCounters> rows;
    bool failing = false;
    int reads = 0;
    bool readAll(std::vector<AdapterCounters>& out) override {
        ++reads;
        out = failing ? std::vector<AdapterCounters>{} : rows;
        return !failing;
    }
};
