#include "platform/SystemIfTable.h"

#ifdef _WIN32
#include "platform/WinIfTable.h"
std::unique_ptr<IfTableSource> makeSystemIfTable() {
    return std::make_unique<WinIfTable>();
}
#else
#include "platform/LinuxIfTable.h"
std::unique_ptr<IfTableSource> makeSystemIfTable() {
    return std::make_unique<LinuxIfTable>();
}
#endif
