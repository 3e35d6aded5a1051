#include "apps/SystemAppsSources.h"

#ifdef Q_OS_LINUX
#include "apps/LinuxAdapterAddresses.h"
#include "apps/LinuxSocketTable.h"
#include "apps/ProcProcesses.h"

namespace {

class LinuxAppsSources : public SystemAppsSources {
public:
    AppsMeter::Sources sources() override { return {m_sockets, m_processes, m_addresses}; }

private:
    LinuxSocketTable m_sockets;
    ProcProcesses m_processes;
    LinuxAdapterAddresses m_addresses;
};

} // namespace

std::unique_ptr<SystemAppsSources> makeSystemAppsSources() {
    return std::make_unique<LinuxAppsSources>();
}
#else
std::unique_ptr<SystemAppsSources> makeSystemAppsSources() {
    return nullptr;
}
#endif
