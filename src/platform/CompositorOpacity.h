#pragma once

#include <QString>

// A window's opacity set by the compositor, where the toolkit's own way has no effect: sway
// ignores _NET_WM_WINDOW_OPACITY, and Wayland has no client opacity at all.
class CompositorOpacity {
public:
    virtual ~CompositorOpacity() = default;
    // Asks for the opacity (0 to 1) of the window titled `title` of process `pid`, and returns
    // at once: the compositor applies it later, or never when it cannot. A newer request
    // replaces one still under way.
    virtual void setOpacity(qint64 pid, const QString& title, double opacity) = 0;
};
