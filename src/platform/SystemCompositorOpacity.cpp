#include "platform/SystemCompositorOpacity.h"

#if !defined(Q_OS_WIN)
#include "platform/SwayOpacity.h"
#endif

std::unique_ptr<CompositorOpacity> makeSystemCompositorOpacity() {
#if defined(Q_OS_WIN)
    return nullptr;
#else
    const QString socket = qEnvironmentVariable("SWAYSOCK");
    if (socket.isEmpty())
        return nullptr;
    return std::make_unique<SwayOpacity>(socket);
#endif
}
