#pragma once

#include "graph/RedrawPlanner.h"
#include "platform/PictureDiff.h"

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
    DrawingSurface() = default;
    // The picture views the surface's own buffer.
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Keeps the picture's top-left part; new parts take the background colour.
    void resize(const QSize& size, const SurfaceProperties& surface, const QPalette& palette);
    // A view into the surface's buffer: copy it (QImage::copy) to keep it past the next paint.
    const QImage& image() const { return m_image; }

    PictureChange paint(const GraphFrame& frame, const SurfaceProperties& surface,
                        const GraphDamage& damage, const QPalette& palette);

    // On: a redraw of the whole picture reports only the areas where its pixels changed, for a
    // copy of the picture that must be sent those areas (the compare costs a copy of the picture).
    void setReportChanges(bool enabled) { m_reportChanges = enabled; }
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
    PictureChange paintPicture(const GraphFrame& frame, const SurfaceProperties& surface,
                               const GraphDamage& damage, const QPalette& palette);
    bool scroll(int shift);
    // A buffer for a picture of the given size with room to scroll into; the picture at its left.
    void allocate(const QSize& size);
    // The picture starts at the buffer's column origin.
    void place(int origin);
    bool paintDirect(const GraphFrame& frame, const SurfaceProperties& surface, const QRect* areas,
                     int areaCount, bool clear, const QPalette& palette);
    const QImage& picture(const QByteArray& data);

    // A step moves the picture's start one column right in the buffer instead of moving every
    // pixel; only when the room on the right is used up is the picture moved back to the left.
    static constexpr int ScrollRoom = 64;
    QImage m_buffer;
    int m_origin = 0;
    QImage m_image;           // the picture: a view into the buffer
    QByteArray m_pictureData; // the decoded background picture's bytes
    QImage m_picture;
    bool m_directPixels = true;
    bool m_reportChanges = false;
    PictureDiff m_diff;
    int m_directPaints = 0;
};
