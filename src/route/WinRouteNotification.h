#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

// NotifyRouteChange2 for IPv4 and IPv6: `wake` runs on a system thread whenever a route is
// added, changed or removed. It must only hand the news over (post it to the thread that asks
// the system again). Compiled on Windows only (and by the MinGW-w64 probe).
class WinRouteNotification {
public:
    explicit WinRouteNotification(std::function<void()> wake);
    // Deregisters; once it returns, `wake` is not running and is never called again.
    ~WinRouteNotification();
    WinRouteNotification(const WinRouteNotification&) = delete;
    WinRouteNotification& operator=(const WinRouteNotification&) = delete;

    // False when the system gave no registration, or only a handle of none (wine 8 answers
    // NO_ERROR with a null handle and never calls back): the caller has to ask again itself.
    bool notifies() const { return m_handle != nullptr; }
    // NotifyRouteChange2's answer.
    std::uint32_t status() const { return m_status; }

    // The system's callback lands here; public only for it.
    void wakeFromSystem();

private:
    std::mutex m_lock; // guards m_wake against the destructor while a callback runs
    std::function<void()> m_wake;
    void* m_handle = nullptr;
    std::uint32_t m_status = 0;
};
