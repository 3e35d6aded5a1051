#include "net/SystemIfTable.h"

#ifdef _WIN32
#include "net/WinIfCounterReader.h"
#include "net/WinIfTable.h"
using SystemTable = WinIfTable;
using SystemCounterReader = WinIfCounterReader;
#else
#include "net/LinuxIfCounterReader.h"
#include "net/LinuxIfTable.h"
using SystemTable = LinuxIfTable;
using SystemCounterReader = LinuxIfCounterReader;
#endif

std::unique_ptr<IfTableSource> makeSystemIfTable() {
    return std::make_unique<SystemTable>();
}

std::unique_ptr<IfCounterReader> makeSystemCounterReader() {
    return std::make_unique<SystemCounterReader>();
}
