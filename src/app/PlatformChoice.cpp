/*
 * Puts X11 ahead of Wayland through QT_QPA_PLATFORM, which Qt reads when the application object is
 * made.
 */
#include "app/PlatformChoice.h"

QByteArray PlatformChoice::choose(const QProcessEnvironment& env, const QStringList& args) {
    if (!env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
        args.contains(QStringLiteral("-platform")) || args.contains(QStringLiteral("--platform")))
        return {};
    // With WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 both tests pass and X11 goes first; either one
    // unset or empty leaves the choice to Qt.
    if (env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
        env.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    // Native Wayland stays the fallback when the X server cannot be reached after all.
    return QByteArrayLiteral("xcb;wayland");
}

void PlatformChoice::apply(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QByteArray platform = choose(QProcessEnvironment::systemEnvironment(), args);
    // Writing an empty result would wipe out a value the user had set.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
