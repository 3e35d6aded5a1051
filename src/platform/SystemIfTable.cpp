/*
 * Binds two aliases to the Windows or Linux classes at build time, so the factories are written
 * once and return only interfaces. The caller owns each new object.
 */
#include "platform/SystemIfTable.h"

#ifdef _WIN32
#include "platform/WinIfCounterReader.h"
#include "platform/WinIfTable.h"
using SystemTable = WinIfTable;
using SystemCounterReader = WinIfCounterReader;
#else
#include "platform/LinuxIfCounterReader.h"
#include "platform/LinuxIfTable.h"
using SystemTable = LinuxIfTable;
using SystemCounterReader = LinuxIfCounterReader;
#endif

std::unique_ptr<IfTableSource> makeSystemIfTable() {
    return std::make_unique<SystemTable>();
}

std::unique_ptr<IfCounterReader> makeSystemCounterReader() {
    return std::make_unique<SystemCounterReader>();
}
