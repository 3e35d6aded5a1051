/*
 * Chooses the Windows or Linux implementations at compile time through three aliases, so the
 * factories need no platform test. Every call returns a new object owned by the caller.
 */
#include "net/SystemIfTable.h"

#ifdef _WIN32
#include "net/WinAdapterCounters.h"
#include "net/WinIfCounterReader.h"
#include "net/WinIfTable.h"
using SystemTable = WinIfTable;
using SystemCounterReader = WinIfCounterReader;
using SystemAdapterCounters = WinAdapterCounters;
#else
#include "net/LinuxAdapterCounters.h"
#include "net/LinuxIfCounterReader.h"
#include "net/LinuxIfTable.h"
using SystemTable = LinuxIfTable;
using SystemCounterReader = LinuxIfCounterReader;
using SystemAdapterCounters = LinuxAdapterCounters;
#endif

std::unique_ptr<IfTableSource> makeSystemIfTable() {
    return std::make_unique<SystemTable>();
}

std::unique_ptr<IfCounterReader> makeSystemCounterReader() {
    return std::make_unique<SystemCounterReader>();
}

// The Linux version remembers links between reads, so one object should be kept and reused.
std::unique_ptr<AdapterCountersSource> makeSystemAdapterCounters() {
    return std::make_unique<SystemAdapterCounters>();
}
