#pragma once

#include <QPoint>
#include <QtGlobal>
#include <vector>

// One drawing call of a redraw, with its coordinates already converted to pixels. Segments
// carry the pen position they start from, so replaying a frame needs no pen state.
struct GraphPrimitive {
    enum Kind : quint8 {
        GridLine, // the surface's Line method, in the grid colour
        Segment,  // a move/line pair (or a line from the carried pen position)
        Triangle  // a polygon with the pen and the brush
    };
    Kind kind;
    qint32 color; // 0x00BBGGRR or a system colour
    QPoint p[3];

    // Leftmost and rightmost x the primitive's points reach.
    int minX() const;
    int maxX() const;
    bool operator==(const GraphPrimitive& other) const;
};

// Everything one redraw draws after clearing the picture.
struct GraphFrame {
    std::vector<GraphPrimitive> primitives;
    QPoint penEnd;            // the pen position the redraw leaves behind
    bool gridComplete = true; // false when the grid drawing stopped on a failure
    bool allConverted = true; // every coordinate converted: nothing depends on carried values
    // No point lies more than a pixel beyond the drawing area. Beyond that the graphics layer
    // clips lines in floating point, and a line moved by a pixel may then change its pixels.
    bool nearArea = true;
};
