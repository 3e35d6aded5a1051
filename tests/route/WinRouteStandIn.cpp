// Linux stand-ins for the Win32 parts of the route watcher, so that its Qt side is compiled and
// run here. The notification keeps the real class's order: the wake cleared under its lock,
// then the registration cancelled, which waits for a callback in flight.
#include "WinRouteStandIn.h"

#include "route/WinBestInterface.h"
#include "route/WinRouteNotification.h"

namespace WinRouteStandIn {

System& state() {
    static System s;
    return s;
}

bool callBack() {
    const std::lock_guard<std::mutex> hold(state().lock);
    if (!state().registered)
        return false;
    state().registered->wakeFromSystem();
    return true;
}

} // namespace WinRouteStandIn

using WinRouteStandIn::state;

std::uint32_t WinBestInterface::ask(Family family, std::uint32_t& index) {
    const std::lock_guard<std::mutex> hold(state().lock);
    index = family == Family::IPv4 ? state().ipv4 : state().ipv6;
    return index ? 0 : 1232; // ERROR_HOST_UNREACHABLE
}

std::uint32_t WinBestInterface::bestInterface(Family family) {
    std::uint32_t index = 0;
    ask(family, index);
    return index;
}

std::string WinBestInterface::description(std::uint32_t index) {
    const std::lock_guard<std::mutex> hold(state().lock);
    const auto it = state().table.find(index);
    return it == state().table.end() ? std::string() : it->second;
}

bool WinBestInterface::answers() {
    return true;
}

WinRouteNotification::WinRouteNotification(std::function<void()> wake) : m_wake(std::move(wake)) {
    const std::lock_guard<std::mutex> hold(state().lock);
    if (state().notifies) {
        state().registered = this;
        m_handle = this;
    }
}

WinRouteNotification::~WinRouteNotification() {
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_wake = nullptr;
    }
    const std::lock_guard<std::mutex> cancel(state().lock);
    if (state().registered == this)
        state().registered = nullptr;
}

void WinRouteNotification::wakeFromSystem() {
    const std::lock_guard<std::mutex> hold(m_lock);
    if (m_wake)
        m_wake();
}
