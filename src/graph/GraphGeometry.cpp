#include "graph/GraphGeometry.h"

#include "graph/GraphSamples.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint32 Int16Max = 32767;
constexpr qint32 Int16Min = -32768;

// The pen and the one triangle that every polygon call of a redraw fills in.
class FrameBuilder {
public:
    FrameBuilder(GraphFrame& frame, const GraphScene& scene)
        : m_frame(frame), m_right(GraphGeometry::toPixel(scene.width).value_or(0) + 1),
          m_bottom(GraphGeometry::toPixel(scene.height).value_or(0) + 1) {}

    // MoveToEx then LineTo: each call is skipped when its point cannot be converted, and the
    // line then starts wherever the pen was left.
    void segment(qint32 color, double x0, double y0, double x1, double y1) {
        const auto mx = GraphGeometry::toPixel(x0), my = GraphGeometry::toPixel(y0);
        if (mx && my)
            m_frame.penEnd = QPoint(*mx, *my);
        else
            m_frame.allConverted = false;
        const auto lx = GraphGeometry::toPixel(x1), ly = GraphGeometry::toPixel(y1);
        if (!lx || !ly) {
            m_frame.allConverted = false;
            return;
        }
        const QPoint to(*lx, *ly);
        add({GraphPrimitive::Segment, color, {m_frame.penEnd, to, {}}}, 2);
        m_frame.penEnd = to;
    }

    // A coordinate that cannot be converted keeps what the previous polygon call left in it.
    void triangle(qint32 color, const double (&xy)[6]) {
        for (int v = 0; v < 3; ++v) {
            if (const auto x = GraphGeometry::toPixel(xy[2 * v]))
                m_triangle[v].setX(*x);
            else
                m_frame.allConverted = false;
            if (const auto y = GraphGeometry::toPixel(xy[2 * v + 1]))
                m_triangle[v].setY(*y);
            else
                m_frame.allConverted = false;
        }
        add({GraphPrimitive::Triangle, color, {m_triangle[0], m_triangle[1], m_triangle[2]}}, 3);
    }

    // The surface's Line method; a coordinate that cannot be converted fails the call.
    bool line(qint32 color, double x0, double y0, double x1, double y1) {
        const auto ax = GraphGeometry::toPixel(x0), ay = GraphGeometry::toPixel(y0);
        const auto bx = GraphGeometry::toPixel(x1), by = GraphGeometry::toPixel(y1);
        if (!ax || !ay || !bx || !by)
            return false;
        const QPoint to(*bx, *by);
        add({GraphPrimitive::GridLine, color, {{*ax, *ay}, to, {}}}, 2);
        m_frame.penEnd = to;
        return true;
    }

private:
    void add(const GraphPrimitive& prim, int points) {
        for (int i = 0; i < points; ++i) {
            const QPoint& p = prim.p[i];
            if (p.x() < -1 || p.x() > m_right || p.y() < -1 || p.y() > m_bottom)
                m_frame.nearArea = false;
        }
        m_frame.primitives.push_back(prim);
    }

    GraphFrame& m_frame;
    const qint64 m_right, m_bottom; // one pixel beyond the area
    QPoint m_triangle[3];
};

// One step of a 16-bit loop counter; false when it leaves the 16-bit range.
bool advance16(qint32& counter, qint32 step) {
    const qint32 next = counter + step;
    if (next > Int16Max || next < Int16Min)
        return false;
    counter = next;
    return true;
}

bool fits16(qint64 value) {
    return value >= Int16Min && value <= Int16Max;
}

} // namespace

bool GraphGeometry::makeGrid(const GraphScene& scene, GraphFrame& frame) {
    FrameBuilder out(frame, scene);
    const double W = scene.width, H = scene.height;
    const qint32 size = std::max<qint32>(scene.gridSize, 1);
    const auto widthPx = toPixel(W);
    const qint64 start = scene.gridMotion ? scene.gridOffset : 0;
    if (!widthPx || !fits16(start))
        return false;

    // Vertical lines, moving with the data when the grid moves.
    for (qint32 x = qint32(start); x <= *widthPx;) {
        if (!out.line(scene.gridColor, W - x, 0, W - x, H) || !advance16(x, size))
            return false;
    }
    if (!out.line(scene.gridColor, 0, H / 2, W, H / 2))
        return false;

    // Horizontal lines from the middle row down, then up.
    const auto middle = toPixel(H / 2), heightPx = toPixel(H);
    if (!middle || !heightPx || !fits16(*middle))
        return false;
    for (qint32 y = *middle; y <= *heightPx;) {
        if (!out.line(scene.gridColor, 0, y, W, y) || !advance16(y, size))
            return false;
    }
    for (qint32 y = *middle; y >= 0;) {
        if (!out.line(scene.gridColor, 0, y, W, y) || !advance16(y, -size))
            return false;
    }
    return true;
}

GraphFrame GraphGeometry::drawGraph(const GraphScene& scene, QPoint penStart) {
    GraphFrame frame;
    drawGraph(scene, penStart, frame);
    return frame;
}

void GraphGeometry::drawGraph(const GraphScene& scene, QPoint penStart, GraphFrame& frame,
                              std::span<const ColumnRange> only) {
    frame.primitives.clear();
    frame.penEnd = penStart;
    frame.gridComplete = true;
    frame.allConverted = true;
    frame.nearArea = true;
    const double W = scene.width, H = scene.height, D = scene.drawWidth;

    // A difference that does not fit 32 bits leaves the range at 0; the division then gives an
    // infinite or undefined scale, and no point built on it converts.
    const qint64 difference = qint64(scene.max) - qint64(scene.min);
    const double range =
        (difference >= INT32_MIN && difference <= INT32_MAX) ? double(difference) : 0.0;
    const double k = (H - 2.0 * D) / range;

    if (scene.grid)
        frame.gridComplete = makeGrid(scene, frame);

    const qint64 columns = toPixel(W).value_or(0);
    const ColumnRange all{1, columns};
    if (only.empty())
        only = std::span<const ColumnRange>(&all, 1);
    qint64 count = 0;
    for (const ColumnRange& r : only)
        count += std::max<qint64>(std::min(r.last, columns) - std::max<qint64>(r.first, 1) + 1, 0);
    frame.primitives.reserve(frame.primitives.size() + size_t(count) * (scene.solid ? 4 : 2));
    FrameBuilder out(frame, scene);
    const GraphSamples* samples = scene.samples;
    const auto has = [samples](qint64 index) { return samples && samples->has(index); };
    const double placeholder = (double(scene.max) / 2.0 - scene.min) * k;
    const double max = scene.max, min = scene.min;

    // A height term whose sample does not exist keeps the previous column's value.
    double y1 = 0, y2 = 0, y3 = 0, y4 = 0;
    for (const ColumnRange& r : only) {
        for (qint64 i = std::max<qint64>(r.first, 1); i <= std::min(r.last, columns); ++i) {
            if (scene.designMode) {
                y1 = y2 = y3 = y4 = placeholder;
            } else {
                if (has(i - 1)) {
                    y1 = (max - samples->sample1(i - 1)) * k;
                    y3 = (samples->sample2(i - 1) - min) * k;
                }
                if (has(i)) {
                    y2 = (max - samples->sample1(i)) * k;
                    y4 = (samples->sample2(i) - min) * k;
                }
            }
            const double x0 = W - double(i), x1 = W - double(i) - 1.0;
            out.segment(scene.lineColor1, x0, H - (y1 + D), x1, H - (y2 + D));
            if (scene.solid)
                out.triangle(scene.lineColor1, {x0, H - (y1 + D), x1, H - (y2 + D), x1, min});
            out.segment(scene.lineColor2, x0, H - (y3 + D), x1, H - (y4 + D));
            if (scene.solid)
                out.triangle(scene.lineColor2, {x0, H - y3, x1, H - y4, x1, H});
        }
    }
}
