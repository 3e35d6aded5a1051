/*
 * Picks the full screen probe for the build and the running platform; the result may be null, so
 * callers have to check it.
 */
#include "platform/SystemFullScreenProbe.h"

#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include "platform/WinFullScreenProbe.h"
#elif defined(WT_HAVE_XCB)
#include "platform/XcbFullScreenProbe.h"
#endif

std::unique_ptr<FullScreenProbe> makeSystemFullScreenProbe() {
#if defined(Q_OS_WIN)
    return std::make_unique<WinFullScreenProbe>();
#elif defined(WT_HAVE_XCB)
    // A build with XCB can also run on Wayland, so the platform is asked at run time.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return XcbFullScreenProbe::create();
    return nullptr;
#else
    return nullptr;
#endif
}
