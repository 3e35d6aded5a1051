#include "platform/SystemCompositorOpacity.h"

#include "platform/WindowSystem.h"

#if !defined(Q_OS_WIN)
#include "platform/SwayOpacity.h"
#endif

std::unique_ptr<CompositorOpacity> makeSystemCompositorOpacity() {
#if defined(Q_OS_WIN)
    return nullptr;
#else
    const QString socket = qEnvironmentVariable("SWAYSOCK");
    // Through XWayland the meter bypasses sway to keep its place: without a container of sway's
    // there is nothing sway could fade.
    if (socket.isEmpty() || WindowSystem::placementFlags().testFlag(Qt::X11BypassWindowManagerHint))
        return nullptr;
    return std::make_unique<SwayOpacity>(socket);
#endif
}
