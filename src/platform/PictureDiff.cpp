/*
 * Finds what a redraw changed by comparing the picture with a copy taken beforehand: call
 * remember(), draw, then changes(). Whole rows are compared first to find the changed bands, and
 * only within those bands are pixels compared to narrow the columns.
 */
#include "platform/PictureDiff.h"

#include <algorithm>
#include <cstring>

namespace {

// The first and last columns where two rows of 32-bit pixels differ, when they do.
bool changedColumns(const QRgb* a, const QRgb* b, int width, int& left, int& right) {
    int l = 0;
    while (l < width && a[l] == b[l])
        ++l;
    if (l == width)
        return false;
    int r = width - 1;
    // Needs no lower bound: column l is known to differ, so the search stops there at the latest.
    while (a[r] == b[r])
        --r;
    left = l;
    right = r;
    return true;
}

} // namespace

void PictureDiff::remember(const QImage& picture) {
    if (m_before.size() != picture.size() || m_before.format() != picture.format())
        m_before = QImage(picture.size(), picture.format());
    // An empty picture, or a copy that could not be allocated, leaves nothing to copy into.
    if (m_before.isNull())
        return;
    const size_t bytes = size_t(std::min(picture.bytesPerLine(), m_before.bytesPerLine()));
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(m_before.scanLine(y), picture.constScanLine(y), bytes);
}

int PictureDiff::changes(const QImage& picture, QRect areas[2]) const {
    if (picture.isNull())
        return 0;
    // The column search reads pixels as QRgb, so a picture of another depth is reported as changed
    // whole.
    if (m_before.size() != picture.size() || m_before.format() != picture.format() ||
        picture.depth() != 32) {
        areas[0] = picture.rect();
        return 1;
    }
    const int width = picture.width();
    const size_t rowBytes = size_t(width) * sizeof(QRgb);
    const auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    };
    // Changed rows first..last; the widest unchanged run inside them is gapFrom..gapTo-1.
    int first = -1, last = -1, runFrom = -1, gapFrom = 0, gapTo = 0;
    for (int y = 0; y < picture.height(); ++y) {
        if (std::memcmp(row(picture, y), row(m_before, y), rowBytes) == 0) {
            // Unchanged rows above the first change belong to no gap, so a run starts only after
            // one.
            if (first >= 0 && runFrom < 0)
                runFrom = y;
            continue;
        }
        if (first < 0)
            first = y;
        else if (runFrom >= 0 && y - runFrom > gapTo - gapFrom) {
            // A gap is recorded only when a changed row closes it, so unchanged rows at the bottom
            // never count. Of two equally wide gaps the upper one stays.
            gapFrom = runFrom;
            gapTo = y;
        }
        runFrom = -1;
        last = y;
    }
    if (first < 0)
        return 0;
    // With rows 2, 3 and 9 changed, the gap is 4..8 (gapFrom 4, gapTo 9) and the bands are 2..3
    // and 9..9. Without a gap the single band runs from first to last.
    const int bands[2][2] = {{first, gapTo > gapFrom ? gapFrom - 1 : last}, {gapTo, last}};
    const int count = gapTo > gapFrom ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        int left = width, right = -1;
        for (int y = bands[i][0]; y <= bands[i][1]; ++y) {
            int l = 0, r = 0;
            if (changedColumns(row(picture, y), row(m_before, y), width, l, r)) {
                left = std::min(left, l);
                right = std::max(right, r);
            }
        }
        areas[i] = QRect(QPoint(left, bands[i][0]), QPoint(right, bands[i][1]));
    }
    return count;
}
