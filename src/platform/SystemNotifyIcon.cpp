/*
 * Chooses the icon's class when the program is built; with D-Bus support, the choice between the
 * transports is left to run time.
 */
#include "platform/SystemNotifyIcon.h"

#ifdef WT_HAVE_DBUS_TRAY
#include "platform/SwitchingNotifyIcon.h"

#include <QDBusConnection>
#else
#include "platform/QtNotifyIcon.h"
#endif

std::unique_ptr<NotifyIcon> makeSystemNotifyIcon() {
#ifdef WT_HAVE_DBUS_TRAY
    return std::make_unique<SwitchingNotifyIcon>(QDBusConnection::sessionBus());
#else
    return std::make_unique<QtNotifyIcon>();
#endif
}
