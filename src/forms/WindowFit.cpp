#include "forms/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace {

// A coordinate as an int, also for texts that said 1e308 or NaN.
int toInt(double v) {
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(std::round(v), -1e9, 1e9));
}

QRect toRect(const QRectF& r) {
    return QRect(toInt(r.x()), toInt(r.y()), std::max(toInt(r.width()), 0),
                 std::max(toInt(r.height()), 0));
}

bool visibleEnough(const QRect& window, const QRect& area) {
    const QRect on = window.intersected(area);
    return on.width() >= WindowFit::MinimumVisible && on.height() >= WindowFit::MinimumVisible;
}

} // namespace

QRect WindowFit::clampedInto(const QRectF& wanted, const QRect& area, bool forceInside) {
    QRect r = toRect(wanted);
    const QSize grown = r.size().expandedTo(MinimumSize.boundedTo(area.size()));
    r.setSize(grown.boundedTo(area.size()));
    // A window larger than its screen would cover the panels: once shrunk, it goes inside.
    if (forceInside || (r.size() != grown && visibleEnough(r, area))) {
        r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
        r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
    }
    return r;
}

QRect WindowFit::fit(const QRectF& wanted, const QRectF& fallback, const Screens& screens) {
    if (screens.available.isEmpty())
        return toRect(wanted).isEmpty() ? toRect(fallback) : toRect(wanted);
    // The screen that shows most of the window at the size it would get there.
    int best = -1;
    qint64 bestArea = -1;
    for (int i = 0; i < screens.available.size(); ++i) {
        const QRect r = clampedInto(wanted, screens.available[i], false);
        const QRect on = r.intersected(screens.available[i]);
        const qint64 area = qint64(on.width()) * on.height();
        if (visibleEnough(r, screens.available[i]) && area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    if (best >= 0)
        return clampedInto(wanted, screens.available[best], false);
    const int primary = std::clamp(screens.primary, 0, int(screens.available.size()) - 1);
    return clampedInto(fallback, screens.available[primary], true);
}
