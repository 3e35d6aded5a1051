#pragma once

#include "graph/GraphPrimitive.h"

#include <optional>
#include <span>

class GraphSamples;

// What one redraw reads: the series, the scale, the switches and the surface's size.
struct GraphScene {
    float width = 0;  // ScaleWidth
    float height = 0; // ScaleHeight
    const GraphSamples* samples = nullptr;
    qint32 min = 0;
    qint32 max = 100;
    qint16 drawWidth = 1;
    bool solid = false;
    bool grid = true;
    bool gridMotion = true;
    qint16 gridSize = 10;
    qint32 gridOffset = 0;
    qint32 gridColor = 0x808000;
    qint32 lineColor1 = 0x00FF00;
    qint32 lineColor2 = 0x00FFFF;
    bool designMode = false;
};

// Columns first..last of a redraw, counted from the right edge.
struct ColumnRange {
    qint64 first = 1;
    qint64 last = 0;
};

// The arithmetic of the graph's drawing, in 64-bit floats, turned into pixel primitives.
class GraphGeometry {
public:
    // Float to 32-bit pixel coordinate, nearest with halves to even; nothing when the value is
    // not finite or does not fit. Inline: returned through the stack, the optional would cost
    // more than the arithmetic.
    static std::optional<qint32> toPixel(double value) {
        // NaN fails the range test too. The program never leaves the default rounding mode, so
        // adding and taking away 2^52 rounds to nearest with halves to even: at that magnitude a
        // double holds no fraction. (nearbyint does the same, as a library call without SSE4.1.)
        if (!(value > -2147483649.0 && value < 2147483648.0))
            return std::nullopt;
        constexpr double Shift = 4503599627370496.0; // 2^52
        const double shifted = value >= 0 ? value + Shift : value - Shift;
        const double r = value >= 0 ? shifted - Shift : shifted + Shift;
        if (r < -2147483648.0 || r > 2147483647.0)
            return std::nullopt;
        return qint32(r);
    }

    // The full redraw after the clear: the grid (when on) and both lines, column by column from
    // the right edge. penStart is where the previous drawing call left the pen.
    static GraphFrame drawGraph(const GraphScene& scene, QPoint penStart);
    // The same into frame (its storage is reused), with the lines' columns limited to the
    // given ranges (1 is the right-most column; no ranges: all). A part gives the primitives of
    // the full redraw only when every column reads existing samples and converts all its
    // coordinates, for then no column carries anything to the next.
    static void drawGraph(const GraphScene& scene, QPoint penStart, GraphFrame& frame,
                          std::span<const ColumnRange> only = {});
    // The grid lines alone, appended to frame. Returns false when a 16-bit counter overflowed,
    // which ends the grid where it stands. The caller keeps gridSize at 1 or more.
    static bool makeGrid(const GraphScene& scene, GraphFrame& frame);
};
