#pragma once

#include "platform/NotifyIcon.h"

#include <memory>

// The system's notification icon: Qt's tray on Windows; on Linux the choice between the
// program's own StatusNotifierItem and Qt's tray that SwitchingNotifyIcon makes.
std::unique_ptr<NotifyIcon> makeSystemNotifyIcon();
