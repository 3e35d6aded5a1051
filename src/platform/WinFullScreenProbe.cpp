/*
 * Compares the foreground window's rectangle with that of the monitor nearest to the point, after
 * ruling out the desktop and maximised or minimised windows.
 */
#include "platform/WinFullScreenProbe.h"

#include <windows.h>

#include <cwchar>

bool WinFullScreenProbe::fullScreenAt(QPoint p) const {
    HWND w = GetForegroundWindow();
    if (!w || w == GetDesktopWindow() || w == GetShellWindow() || IsZoomed(w) || IsIconic(w))
        return false;
    // The desktop's own windows cover the monitor while the user looks at the desktop.
    wchar_t name[16] = {};
    // A longer class name is cut to 15 characters, which cannot make it equal to either short
    // name.
    GetClassNameW(w, name, 16);
    if (!std::wcscmp(name, L"Progman") || !std::wcscmp(name, L"WorkerW"))
        return false;
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is set beforehand.
    monitor.cbSize = sizeof monitor;
    RECT r{};
    if (!GetMonitorInfoW(MonitorFromPoint(POINT{p.x(), p.y()}, MONITOR_DEFAULTTONEAREST),
                         &monitor) ||
        !GetWindowRect(w, &r))
        return false;
    const RECT& m = monitor.rcMonitor;
    // A window may reach past the edges. On a 1920 x 1080 monitor at 0,0 a window ending at
    // 1920,1080 counts, one ending at 1920,1040 does not.
    return r.left <= m.left && r.top <= m.top && r.right >= m.right && r.bottom >= m.bottom;
}
