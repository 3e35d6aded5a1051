#include "platform/WindowSystem.h"

#include <QGuiApplication>

bool WindowSystem::placesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Qt::WindowFlags WindowSystem::placementFlags() {
    // Sway centres every floating X11 window it manages and ignores the position the window
    // asks for; a window it does not manage stays where the program puts it.
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        qEnvironmentVariableIsSet("SWAYSOCK"))
        return Qt::X11BypassWindowManagerHint;
    return {};
}

Qt::WindowFlags WindowSystem::clickThroughFlags() {
    // Qt gives its own X11 window an empty input shape; a window manager's frame around it (as
    // openbox's) would still take the clicks, so the window goes without one.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint;
    return Qt::WindowTransparentForInput;
}
