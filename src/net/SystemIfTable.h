#pragma once

#include "net/AdapterCountersSource.h"
#include "net/IfCounterReader.h"
#include "net/IfTableSource.h"
#include <memory>

// The interface table of the system the program runs on.
std::unique_ptr<IfTableSource> makeSystemIfTable();
// The one-adapter counter reader of the system the program runs on.
std::unique_ptr<IfCounterReader> makeSystemCounterReader();
// Every adapter's counters at once, on the system the program runs on.
std::unique_ptr<AdapterCountersSource> makeSystemAdapterCounters();
