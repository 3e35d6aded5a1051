#pragma once

#include <QPoint>

// Whether a program shows a window full screen where the meter is: the active window on X11,
// the foreground window on Windows. The desktop itself and maximised windows never count.
class FullScreenProbe {
public:
    virtual ~FullScreenProbe() = default;
    // True when the active window is full screen on the screen that holds the point, in the
    // window system's own pixels.
    virtual bool fullScreenAt(QPoint nativePoint) const = 0;
};
