#include "graph/ThinPenRaster.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

int toF26Dot6(double v) {
    return int(v * 64.);
}

// (a << 16) / b in 64 bits, truncated toward zero.
qint64 fixedDiv(qint64 a, qint64 b) {
    return (a * 65536) / b;
}

int swapCaps(int caps) {
    return ((caps & 1) << 1) | ((caps & 2) >> 1);
}

} // namespace

ThinPenRaster::ThinPenRaster(QImage& image, const QRect* clips, int clipCount)
    : m_bits(reinterpret_cast<quint32*>(image.bits())), m_pixelsPerLine(image.bytesPerLine() / 4),
      m_clipCount(std::min(clipCount, 2)) {
    for (int i = 0; i < m_clipCount; ++i)
        m_clips[i] = clips[i] & image.rect();
}

QRect ThinPenRaster::unclippedArea(const QSize& picture) {
    return QRect(-1, -1, picture.width() + 3, picture.height() + 3);
}

void ThinPenRaster::column(int x, int y0, int y1) {
    for (int i = 0; i < m_clipCount; ++i) {
        const QRect& c = m_clips[i];
        if (x < c.left() || x > c.right())
            continue;
        const int top = std::max(y0, c.top()), bottom = std::min(y1, c.bottom());
        if (top > bottom)
            continue;
        quint32* p = m_bits + top * m_pixelsPerLine + x;
        for (int y = top; y <= bottom; ++y, p += m_pixelsPerLine)
            *p = m_color;
    }
}

void ThinPenRaster::row(int y, int x0, int x1) {
    for (int i = 0; i < m_clipCount; ++i) {
        const QRect& c = m_clips[i];
        if (y < c.top() || y > c.bottom())
            continue;
        const int left = std::max(x0, c.left()), right = std::min(x1, c.right());
        if (left <= right)
            std::fill_n(m_bits + y * m_pixelsPerLine + left, right - left + 1, m_color);
    }
}

// The line walks its major axis a one pixel at a time and carries the minor axis b in 16.16.
// Steep lines walk rows, flat ones columns; the two differ only in which axis is which.
void ThinPenRaster::stroke(double rx1, double ry1, double rx2, double ry2, int caps) {
    const int x1 = toF26Dot6(rx1), y1 = toF26Dot6(ry1), x2 = toF26Dot6(rx2), y2 = toF26Dot6(ry2);
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (!steep && x1 == x2)
        return;
    int a1 = steep ? y1 : x1, b1 = steep ? x1 : y1, a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
    const int mask = steep ? Vertical : Horizontal;
    const auto at = [steep](qint64 minor, int major) {
        return steep ? Pixel{int(minor), major} : Pixel{major, int(minor)};
    };

    Direction dir = steep ? Down : Right;
    bool swapped = false;
    if (a1 > a2) {
        swapped = true;
        std::swap(a1, a2);
        std::swap(b1, b2);
        caps = swapCaps(caps);
        dir = steep ? Up : Left;
    }
    const qint64 inc = fixedDiv(b2 - b1, a2 - a1);
    qint64 b = qint64(b1) * 1024;
    if ((m_lastDir ^ mask) == dir)
        caps |= swapped ? CapEnd : CapBegin;
    if (caps & CapBegin) {
        a1 -= 32;
        b -= inc >> 1;
    }
    if (caps & CapEnd)
        a2 += 32;

    int a = (a1 + 32) >> 6, as = (a2 + 32) >> 6;
    Pixel last = m_lastPixel;
    if (a != as) {
        const int round = inc > 0 ? 32 : 0;
        b += ((qint64(a) * 64 + round - a1) * inc) >> 6;
        Pixel first = at(b >> 16, a);
        last = at((b + (as - a - 1) * inc) >> 16, as - 1);
        if (swapped)
            std::swap(first, last);
        const bool axisAligned = std::abs(inc) < (1 << 14);
        if (m_lastPixel.x != INT_MIN) {
            const bool repeated = first.x == m_lastPixel.x && first.y == m_lastPixel.y;
            const bool gap =
                m_lastDir != dir &&
                ((axisAligned && m_lastAxisAligned && m_lastPixel.x != first.x &&
                  m_lastPixel.y != first.y) ||
                 std::abs(m_lastPixel.x - first.x) > 1 || std::abs(m_lastPixel.y - first.y) > 1);
            if (repeated) { // the previous line drew this pixel already
                if (swapped) {
                    --as;
                } else {
                    ++a;
                    b += inc;
                }
            } else if (gap) { // a pixel would be missing at the corner
                if (swapped) {
                    ++as;
                } else {
                    --a;
                    b -= inc;
                }
            }
        }
        m_lastDir = dir;
        m_lastAxisAligned = axisAligned;

        // At least one pixel, even when removing the repeated one left none. The minor axis
        // is floor(b / 65536) and b grows by inc per pixel, so each run of equal minor values
        // ends at a pixel computed directly instead of visited one by one.
        const int end = std::max(as, a + 1);
        while (a < end) {
            const qint64 minor = b >> 16;
            qint64 steps = end - a;
            if (inc > 0)
                steps = std::min(steps, ((minor + 1) * 65536 - b + inc - 1) / inc);
            else if (inc < 0)
                steps = std::min(steps, (b - minor * 65536 + 1 - inc - 1) / -inc);
            if (steep)
                column(int(minor), a, a + int(steps) - 1);
            else
                row(int(minor), a, a + int(steps) - 1);
            a += int(steps);
            b += steps * inc;
        }
    }
    m_lastPixel = last;
}

// Where the closing line of an outline ends and which way it runs, so that the first line
// neither repeats nor misses the corner pixel.
void ThinPenRaster::lastPointOf(double rx1, double ry1, double rx2, double ry2) {
    m_lastPixel = {INT_MIN, INT_MIN};
    const int x1 = toF26Dot6(rx1), y1 = toF26Dot6(ry1), x2 = toF26Dot6(rx2), y2 = toF26Dot6(ry2);
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (!steep && x1 == x2)
        return;
    int a1 = steep ? y1 : x1, b1 = steep ? x1 : y1, a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
    bool swapped = false;
    if (a1 > a2) {
        swapped = true;
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const qint64 inc = fixedDiv(b2 - b1, a2 - a1);
    qint64 b = qint64(b1) * 1024;
    const int a = (a1 + 32) >> 6, as = (a2 + 32) >> 6;
    if (a == as)
        return;
    const int round = inc > 0 ? 32 : 0;
    b += ((qint64(a) * 64 + round - a1) * inc) >> 6;
    const qint64 minor = swapped ? b >> 16 : (b + (as - a - 1) * inc) >> 16;
    const int major = swapped ? a : as - 1;
    m_lastPixel = steep ? Pixel{int(minor), major} : Pixel{major, int(minor)};
    m_lastDir = steep ? (swapped ? Up : Down) : (swapped ? Left : Right);
    m_lastAxisAligned = std::abs(inc) < (1 << 14);
}

void ThinPenRaster::line(QPoint from, QPoint to) {
    if (from == to) {
        pixel(from.x(), from.y());
        return;
    }
    m_lastPixel.x = INT_MIN;
    stroke(from.x(), from.y(), to.x(), to.y(), CapBegin | CapEnd);
}

void ThinPenRaster::triangle(const QPoint* p) {
    // Every outline starts afresh, as the engine makes a new stroker for each polygon.
    m_lastDir = None;
    m_lastAxisAligned = false;
    m_lastPixel = {INT_MIN, INT_MIN};
    // An outline that returns to its first point takes the line before that as its last one.
    const QPoint& before = p[2] == p[0] ? p[1] : p[2];
    lastPointOf(before.x(), before.y(), p[0].x(), p[0].y());
    stroke(p[0].x(), p[0].y(), p[1].x(), p[1].y(), NoCaps);
    stroke(p[1].x(), p[1].y(), p[2].x(), p[2].y(), NoCaps);
    stroke(p[2].x(), p[2].y(), p[0].x(), p[0].y(), NoCaps);
}
