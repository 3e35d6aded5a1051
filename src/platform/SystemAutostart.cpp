/*
 * Picks the autostart implementation at build time: the registry on Windows, a desktop entry
 * elsewhere; callers see only Autostart.
 */
#include "platform/SystemAutostart.h"

#ifdef _WIN32
#include "platform/WinRunKeyAutostart.h"
#else
#include "platform/XdgAutostart.h"
#endif

std::unique_ptr<Autostart> makeSystemAutostart(const QString& program) {
#ifdef _WIN32
    return std::make_unique<WinRunKeyAutostart>(program);
#else
    return std::make_unique<XdgAutostart>(program);
#endif
}
