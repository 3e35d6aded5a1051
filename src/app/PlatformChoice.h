#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

// Which Qt platform plugin the program asks for. In a Wayland session that also offers X11
// (XWayland) it runs as an X11 client: only there can a window place itself, stay on top and be
// moved by the program, which the stored position, "Always on top" and the drag rely on. The
// user's own choice (QT_QPA_PLATFORM or -platform) always wins, and a pure Wayland session gets
// the native platform.
class PlatformChoice {
public:
    // The value for QT_QPA_PLATFORM, or empty to leave the choice to Qt.
    static QByteArray choose(const QProcessEnvironment& env, const QStringList& args);
    // Applies the choice to this process; call before the application object is made.
    static void apply(int argc, char** argv);
};
