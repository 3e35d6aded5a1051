#include "graph/RedrawPlanner.h"

#include "graph/GraphSamples.h"

#include <cmath>

GraphSceneKey GraphSceneKey::of(const GraphScene& scene, const SurfaceProperties& surface) {
    GraphSceneKey key;
    key.width = scene.width;
    key.height = scene.height;
    key.min = scene.min;
    key.max = scene.max;
    key.gridOffset = scene.gridOffset;
    key.gridSize = scene.gridSize;
    key.drawWidth = scene.drawWidth;
    key.drawMode = surface.DrawMode;
    key.drawStyle = surface.DrawStyle;
    key.fillStyle = surface.FillStyle;
    key.solid = scene.solid;
    key.grid = scene.grid;
    key.gridMotion = scene.gridMotion;
    key.designMode = scene.designMode;
    key.gridColor = scene.gridColor;
    key.lineColor1 = scene.lineColor1;
    key.lineColor2 = scene.lineColor2;
    key.backColor = surface.BackColor;
    key.fillColor = surface.FillColor;
    key.picture = surface.Picture;
    key.upper = scene.samples ? scene.samples->upper() : -1;
    return key;
}

bool GraphSceneKey::sameDrawing(const GraphSceneKey& o) const {
    return width == o.width && height == o.height && min == o.min && max == o.max &&
           gridSize == o.gridSize && drawWidth == o.drawWidth && drawMode == o.drawMode &&
           drawStyle == o.drawStyle && fillStyle == o.fillStyle && solid == o.solid &&
           grid == o.grid && gridMotion == o.gridMotion && designMode == o.designMode &&
           gridColor == o.gridColor && lineColor1 == o.lineColor1 && lineColor2 == o.lineColor2 &&
           backColor == o.backColor && fillColor == o.fillColor && picture == o.picture &&
           upper == o.upper && clean == o.clean;
}

bool RedrawPlanner::scrolledByOne(const GraphSceneKey& next) const {
    const GraphSceneKey& last = m_last;
    // Whole pixel columns, one sample per column and a sample beyond the left edge.
    if (next.width != std::floor(next.width) || next.upper != qint64(next.width))
        return false;
    // A background picture and dashes are tied to the picture's edges, not to the data.
    if (!next.picture.isEmpty() || (next.drawStyle != 0 && next.drawStyle != 6))
        return false;
    if (next.designMode || next.width <= 2 * stripWidth(next.drawWidth) + 2)
        return false;
    if (next.grid) {
        // A standing grid does not move with the data.
        if (!next.gridMotion)
            return false;
        // Its lines move a pixel when the offset grows by one or wraps from its last value. An
        // offset left beyond a lowered grid size falls back to 0, which moves the lines anywhere.
        const bool moved = next.gridOffset == last.gridOffset + 1 ||
                           (next.gridOffset == 0 && last.gridOffset + 1 == next.gridSize);
        if (!moved)
            return false;
    }
    return true;
}

GraphDamage RedrawPlanner::plan(const GraphSceneKey& next, Cause cause) {
    GraphDamage damage;
    if (m_enabled && m_valid && m_last.clean && next.clean && m_last.sameDrawing(next)) {
        const int strip = stripWidth(next.drawWidth);
        if (cause == Cause::Step && scrolledByOne(next))
            damage = {GraphDamage::Partial, -1, strip, strip};
        else if (cause == Cause::Redraw && next.gridOffset == m_last.gridOffset)
            damage = m_newestDirty ? GraphDamage{GraphDamage::Partial, 0, 0, strip}
                                   : GraphDamage{GraphDamage::None, 0, 0, 0};
    }
    m_last = next;
    m_valid = true;
    m_newestDirty = false;
    return damage;
}

std::array<ColumnRange, 2> RedrawPlanner::columnsFor(const GraphDamage& damage, qint16 drawWidth,
                                                     qint64 width) {
    // Column i covers x = width - i - 1 .. width - i.
    const int r = reach(drawWidth);
    const qint64 right = damage.right + r, left = width - damage.left - r;
    if (right + 1 >= left)
        return {ColumnRange{1, width}, ColumnRange{}};
    return {ColumnRange{1, right}, ColumnRange{left, width}};
}
