#pragma once

#include "net/AdapterCountersSource.h"

// Every link of the network namespace from one rtnetlink dump (IFLA_STATS64).
class LinuxAdapterCounters : public AdapterCountersSource {
public:
    bool readAll(std::vector<AdapterCounters>& rows) override;
};
