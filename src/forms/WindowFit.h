#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>

// Keeps the main window where the user can see and grab it, whatever the stored geometry says
// and whichever screens are plugged in now. All in pixels.
class WindowFit {
public:
    // Small enough to go anywhere, large enough to show both strips' headers.
    static constexpr QSize MinimumSize{60, 60};
    // Less than this much of the window on any screen, and it counts as lost.
    static constexpr int MinimumVisible = 32;

    struct Screens {
        QList<QRect> available; // each screen's area without panels and docks
        int primary = 0;        // index into available
    };

    // wanted: the stored geometry (any size, any place); fallback: the default geometry on the
    // primary screen. The result is at least MinimumSize, at most the size of the screen it is
    // on, and at least MinimumVisible pixels of it in each direction are on a screen.
    static QRect fit(const QRectF& wanted, const QRectF& fallback, const Screens& screens);

private:
    static QRect clampedInto(const QRectF& wanted, const QRect& area, bool forceInside);
};
