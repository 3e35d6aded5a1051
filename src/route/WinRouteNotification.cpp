#include "route/WinRouteNotification.h"

#include "net/WinIphlp.h"

namespace {

VOID NETIOAPI_API_ onRouteChange(PVOID context, PMIB_IPFORWARD_ROW2, MIB_NOTIFICATION_TYPE) {
    static_cast<WinRouteNotification*>(context)->wakeFromSystem();
}

} // namespace

WinRouteNotification::WinRouteNotification(std::function<void()> wake) : m_wake(std::move(wake)) {
    HANDLE handle = nullptr;
    // No initial call: the owner asks the system once after registering, so nothing is lost.
    m_status = ::NotifyRouteChange2(AF_UNSPEC, onRouteChange, this, FALSE, &handle);
    m_handle = m_status == NO_ERROR ? handle : nullptr;
}

WinRouteNotification::~WinRouteNotification() {
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_wake = nullptr;
    }
    // Not under the lock: the cancel waits for a callback in flight, which may wait for the lock.
    if (m_handle)
        ::CancelMibChangeNotify2(m_handle);
}

void WinRouteNotification::wakeFromSystem() {
    const std::lock_guard<std::mutex> hold(m_lock);
    if (m_wake)
        m_wake();
}
