#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <climits>

class QImage;

// Draws with a solid, opaque one-pixel pen straight into an RGB32 picture, pixel for pixel as
// QPainter's aliased raster engine does: lines in 26.6 fixed point with 16.16 steps, square
// caps on single lines, no caps but the engine's dropout rules around a polygon's outline.
// The engine first clips lines roughly to one pixel beyond the picture, which moves their
// ends off the pixel grid; points must lie inside unclippedArea(), where it clips nothing.
// A thousand small shapes cost a fraction of what the same number of QPainter calls costs.
class ThinPenRaster {
public:
    // Pixels land only inside the given rectangles (at most two) and the picture.
    ThinPenRaster(QImage& image, const QRect* clips, int clipCount);

    static QRect unclippedArea(const QSize& picture);

    void setColor(QRgb color) { m_color = color | 0xFF000000u; }
    // QPainter::drawLine with a square or round cap.
    void line(QPoint from, QPoint to);
    // QPainter::drawPolygon of three points without a brush: the closed outline.
    void triangle(const QPoint* p);

private:
    enum Direction {
        None = 0,
        Down = 1,
        Up = 2,
        Right = 4,
        Left = 8,
        Vertical = 3,
        Horizontal = 12
    };
    enum Caps { NoCaps = 0, CapBegin = 1, CapEnd = 2 };
    struct Pixel {
        int x, y;
    };

    void stroke(double rx1, double ry1, double rx2, double ry2, int caps);
    void lastPointOf(double rx1, double ry1, double rx2, double ry2);
    void column(int x, int y0, int y1);
    void row(int y, int x0, int x1);
    void pixel(int x, int y) { row(y, x, x); }

    quint32* m_bits;
    qsizetype m_pixelsPerLine;
    QRect m_clips[2];
    int m_clipCount;
    quint32 m_color = 0xFF000000u;

    Direction m_lastDir = None;
    Pixel m_lastPixel{INT_MIN, INT_MIN};
    bool m_lastAxisAligned = false;
};
