#pragma once

#include "graph/GraphPrimitive.h"

#include <optional>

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

// The arithmetic of the graph's drawing, in 64-bit floats, turned into pixel primitives.
class GraphGeometry {
public:
    // Float to 32-bit pixel coordinate, nearest with halves to even; nothing when the value is
    // not finite or does not fit.
    static std::optional<qint32> toPixel(double value);

    // The full redraw after the clear: the grid (when on) and both lines, column by column from
    // the right edge. penStart is where the previous drawing call left the pen.
    static GraphFrame drawGraph(const GraphScene& scene, QPoint penStart);
    // The grid lines alone, appended to frame. Returns false when a 16-bit counter overflowed,
    // which ends the grid where it stands. The caller keeps gridSize at 1 or more.
    static bool makeGrid(const GraphScene& scene, GraphFrame& frame);
};
