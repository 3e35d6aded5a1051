#include "platform/WindowSystem.h"

#include <QGuiApplication>

bool WindowSystem::placesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
