#pragma once

#include "net/AdapterCountersSource.h"

// Every interface from one GetIfTable2 call; a network card is what Windows calls a hardware
// interface.
class WinAdapterCounters : public AdapterCountersSource {
public:
    bool readAll(std::vector<AdapterCounters>& rows) override;
};
