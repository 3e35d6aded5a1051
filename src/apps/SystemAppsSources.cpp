/*
 * Chooses the platform's four source classes at compile time and bundles them in one object behind
 * an abstract interface, so that callers need no platform types. names() returns a reference to a
 * member, which must not be used after that object is gone.
 */
#include "apps/SystemAppsSources.h"

#if defined(Q_OS_LINUX)
#include "apps/LinuxAdapterAddresses.h"
#include "apps/LinuxSocketTable.h"
#include "apps/ProcProcesses.h"
#include "apps/XdgDesktopEntries.h"
#elif defined(Q_OS_WIN)
#include "apps/WinAdapterAddresses.h"
#include "apps/WinProcesses.h"
#include "apps/WinProgramNames.h"
#include "apps/WinSocketTable.h"
#endif

#include <type_traits>

namespace {

// One system's sources, owned together. The names may ask the processes (Windows reads them
// from the images the processes run).
template <typename Sockets, typename Processes, typename Addresses, typename Names>
class OwnedAppsSources : public SystemAppsSources {
public:
    AppsMeter::Sources sources() override { return {m_sockets, m_processes, m_addresses}; }
    DesktopEntrySource& names() override { return m_names; }

private:
    static Names makeNames(Processes& processes) {
        // Decided for each instantiation, so a Names type without a constructor from Processes
        // still compiles.
        if constexpr (std::is_constructible_v<Names, Processes&>)
            return Names(processes);
        else
            return Names();
    }

    Sockets m_sockets;
    Processes m_processes;
    Addresses m_addresses;
    // Members are initialised in the order of declaration: m_processes has to stay above m_names,
    // or makeNames() would hand over a process source not yet constructed.
    Names m_names = makeNames(m_processes);
};

} // namespace

std::unique_ptr<SystemAppsSources> makeSystemAppsSources() {
#if defined(Q_OS_LINUX)
    return std::make_unique<OwnedAppsSources<LinuxSocketTable, ProcProcesses, LinuxAdapterAddresses,
                                             XdgDesktopEntries>>();
#elif defined(Q_OS_WIN)
    return std::make_unique<
        OwnedAppsSources<WinSocketTable, WinProcesses, WinAdapterAddresses, WinProgramNames>>();
#else
    return nullptr;
#endif
}
