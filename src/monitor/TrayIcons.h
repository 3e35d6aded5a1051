#pragma once

#include <QIcon>
#include <QImage>

// The four images of the notification icon, two monitors side by side: 0 both unlit (idle),
// 1 the right screen green (download), 2 the left screen yellow (upload), 3 both lit. Drawn on
// whole pixels at 16 x 16 and at 2x and 3x, so they stay crisp at high DPI. A dark outline sets
// them off a light panel, the screens and a light stand a dark one.
class TrayIcons {
public:
    static constexpr int Idle = 0, Download = 1, Upload = 2, Both = 3;

    static int indexFor(bool inActive, bool outActive);
    static QIcon icon(int index);
    // One image at size x size pixels (a multiple of 16).
    static QImage image(int index, int size);

    // Grey-blue rather than black: an unlit screen must still show on a dark panel.
    static QColor idleScreen() { return QColor(112, 128, 148); }
    static QColor outline() { return QColor(20, 22, 28); }
    static QColor stand() { return QColor(184, 188, 196); }
    static QColor downloadScreen() { return QColor(0, 208, 0); }
    static QColor uploadScreen() { return QColor(255, 216, 0); }
};
