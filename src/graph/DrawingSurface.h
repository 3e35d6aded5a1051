#pragma once

#include "graph/RedrawPlanner.h"

#include <QImage>
#include <QPalette>
#include <QRect>

class QPainter;

// What a paint changed in the picture: it moved left by `scrolled` columns, then the areas were
// drawn.
struct PictureChange {
    int scrolled = 0;
    int count = 0;
    QRect areas[2];
};

// The graph's persistent picture. It replays the frames of the graph's drawing with QPainter,
// aliased, so that every line lands on the pixels its coordinates name: the pen is made of
// the line's colour, the draw width, draw style and draw mode, the brush of the fill colour.
class DrawingSurface {
public:
    // Keeps the picture's top-left part; new parts take the background colour.
    void resize(const QSize& size, const SurfaceProperties& surface, const QPalette& palette);
    const QImage& image() const { return m_image; }

    PictureChange paint(const GraphFrame& frame, const SurfaceProperties& surface,
                        const GraphDamage& damage, const QPalette& palette);

    // Off: every frame goes through QPainter, as the reference for the direct pixel writes.
    void setDirectPixels(bool enabled) { m_directPixels = enabled; }
    // How many paints wrote their pixels directly.
    int directPaints() const { return m_directPaints; }

    // A frame drawn whole onto a cleared picture of the given size.
    static QImage render(const GraphFrame& frame, const SurfaceProperties& surface,
                         const QSize& size, const QPalette& palette);

private:
    void clear(QPainter& painter, const SurfaceProperties& surface, const QRect& area,
               const QPalette& palette);
    bool scroll(int shift);
    bool paintDirect(const GraphFrame& frame, const SurfaceProperties& surface, const QRect* areas,
                     int areaCount, bool clear, const QPalette& palette);
    const QImage& picture(const QByteArray& data);

    QImage m_image;
    QByteArray m_pictureData; // the decoded background picture's bytes
    QImage m_picture;
    bool m_directPixels = true;
    int m_directPaints = 0;
};
