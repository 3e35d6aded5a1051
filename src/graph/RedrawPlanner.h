#pragma once

#include "graph/GraphGeometry.h"
#include "graph/SurfaceProperties.h"

#include <QByteArray>
#include <array>

// Which part of the persistent picture a redraw has to paint. Whole: clear and draw
// everything. Partial: move the picture by shift pixels, then clear and draw the strips of
// the left and right edges. Overlay: draw on top without clearing. None: the picture already
// shows this redraw.
struct GraphDamage {
    enum Kind { Whole, Partial, Overlay, None };
    Kind kind = Whole;
    int shift = 0;
    int left = 0;
    int right = 0;
};

// Everything a full redraw's pixels depend on, apart from the samples.
struct GraphSceneKey {
    float width = 0, height = 0;
    qint32 min = 0, max = 0, gridOffset = 0;
    qint16 gridSize = 0, drawWidth = 0, drawMode = 0, drawStyle = 0, fillStyle = 0;
    bool solid = false, grid = false, gridMotion = false, designMode = false;
    qint32 gridColor = 0, lineColor1 = 0, lineColor2 = 0, backColor = 0, fillColor = 0;
    QByteArray picture;
    qint64 upper = -1; // the series' upper index, -1 without series
    bool clean = true; // every coordinate converted, the grid complete, all near the area

    static GraphSceneKey of(const GraphScene& scene, const SurfaceProperties& surface);
    bool sameDrawing(const GraphSceneKey& other) const; // all but the grid phase
};

// Decides how little of the picture a redraw may paint and still leave exactly the pixels of
// a full redraw. A scroll step moves every column one pixel to the left, so the picture can
// be moved and only the edges drawn anew, as long as nothing else changed.
class RedrawPlanner {
public:
    enum class Cause { Step, Redraw };

    // Plans the redraw of the next frame, taking it to be clean, and remembers it as painted.
    GraphDamage plan(const GraphSceneKey& next, Cause cause);
    // Whether the frame painted last converted every coordinate, completed its grid and kept
    // near the area (GraphFrame); a frame that did not is always followed by a whole redraw.
    void setClean(bool clean) { m_last.clean = clean; }
    // The columns a partial redraw of a picture of the given width needs: those whose
    // primitives reach into the strips, and always the left-most one, where the pen ends.
    static std::array<ColumnRange, 2> columnsFor(const GraphDamage& damage, qint16 drawWidth,
                                                 qint64 width);
    // The picture no longer shows the last planned frame.
    void invalidate() { m_valid = false; }
    // The newest samples were replaced without a redraw.
    void newestChanged() { m_newestDirty = true; }
    // Off: every redraw paints the whole picture.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Width of the edge strips for a pen of the given width: the newest two columns (the newest
    // sample is replaced between steps) and what a wide pen reaches beyond them.
    static int stripWidth(qint16 drawWidth) { return drawWidth + 5; }
    // How far beyond its points a primitive's pixels may reach.
    static int reach(qint16 drawWidth) { return drawWidth / 2 + 2; }

private:
    bool scrolledByOne(const GraphSceneKey& next) const;

    GraphSceneKey m_last;
    bool m_valid = false;
    bool m_newestDirty = false;
    bool m_enabled = true;
};
