/*
 * Keeps a graph's picture between paints and redraws just the damaged part. The picture is a view
 * into a wider buffer, so a scroll step usually moves the view's start and copies no pixels. A
 * paint first scrolls, then clears and draws the damaged areas, writing pixels directly where the
 * surface's settings allow it and going through QPainter otherwise. A size has to be set before
 * painting, since a null picture is left alone. The result tells the caller how far the picture
 * moved and which areas were drawn, or, when change reports are on, which ones differ.
 */
#include "graph/DrawingSurface.h"

#include "graph/ThinPenRaster.h"
#include "platform/OleColor.h"

#include <QPainter>
#include <array>
#include <cstring>

namespace {

// The draw modes are the sixteen binary raster operations of pen and picture.
QPainter::CompositionMode compositionFor(qint16 drawMode) {
    switch (drawMode) {
    case 1:
        return QPainter::RasterOp_ClearDestination;
    case 2:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3:
        return QPainter::RasterOp_NotSourceAndDestination;
    case 4:
        return QPainter::RasterOp_NotSource;
    case 5:
        return QPainter::RasterOp_SourceAndNotDestination;
    case 6:
        return QPainter::RasterOp_NotDestination;
    // Inverts by the pen's colour, so drawing the same line twice brings the old pixels back.
    case 7:
        return QPainter::RasterOp_SourceXorDestination;
    case 8:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case 9:
        return QPainter::RasterOp_SourceAndDestination;
    case 10:
        return QPainter::RasterOp_NotSourceXorDestination;
    case 12:
        return QPainter::RasterOp_NotSourceOrDestination;
    case 14:
        return QPainter::RasterOp_SourceOrNotDestination;
    case 15:
        return QPainter::RasterOp_SourceOrDestination;
    case 16:
        return QPainter::RasterOp_SetDestination;
    // The copy pen, 13, ends here: an opaque colour drawn over a pixel replaces it. DrawModeNop
    // needs no entry, as paintPicture returns before it asks for a mode.
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

Qt::PenStyle penStyleFor(qint16 drawStyle) {
    switch (drawStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case SurfaceProperties::DrawStyleTransparent:
        return Qt::NoPen;
    // Covers 0 and 6, the two solid styles that paintDirect accepts as well.
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle brushStyleFor(qint16 fillStyle) {
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    // Covers 1, the transparent fill, and unknown values: shapes keep their outline and stay
    // unfilled.
    default:
        return Qt::NoBrush;
    }
}

} // namespace

// Decodes the background only when its bytes differ from the last ones. Bytes that cannot be
// decoded give a null image, which is remembered too and which clear() skips.
const QImage& DrawingSurface::picture(const QByteArray& data) {
    if (data != m_pictureData) {
        m_pictureData = data;
        m_picture = QImage::fromData(data);
    }
    return m_picture;
}

void DrawingSurface::resize(const QSize& size, const SurfaceProperties& surface,
                            const QPalette& palette) {
    // The same size returns early even if the colours have changed; new colours show with the next
    // whole paint.
    if (size == m_image.size())
        return;
    // A deep copy is needed: the picture does not own its pixels, and allocate() replaces the
    // buffer they lie in.
    const QImage old = m_image.copy();
    allocate(size);
    // Fill first, then the old picture on top: what lies outside the old size keeps the background
    // colour, and a smaller size crops at the right and bottom.
    m_image.fill(OleColor::toQColor(surface.BackColor, palette));
    QPainter painter(&m_image);
    painter.drawImage(0, 0, old);
}

// Leaves the new pixels undefined, so the caller has to fill or wholly paint them. An empty size
// gives a null picture, which paint() ignores.
void DrawingSurface::allocate(const QSize& size) {
    // A picture 200 columns wide gets a buffer of 264.
    m_buffer = QImage(size.isEmpty() ? size : size + QSize(ScrollRoom, 0), QImage::Format_RGB32);
    m_image = QImage();
    if (!size.isEmpty()) {
        // The view takes the buffer's bytes per line, not its own width, so that each row starts
        // in the matching buffer row.
        m_image = QImage(m_buffer.bits(), size.width(), size.height(), m_buffer.bytesPerLine(),
                         QImage::Format_RGB32);
    }
    m_origin = 0;
}

// Moves no pixels. The origin plus the picture's width must not exceed the buffer's width, or the
// rows would run past their end. A pixel takes 4 bytes.
void DrawingSurface::place(int origin) {
    m_origin = origin;
    m_image = QImage(m_buffer.bits() + qsizetype(origin) * 4, m_image.width(), m_image.height(),
                     m_buffer.bytesPerLine(), QImage::Format_RGB32);
}

// Source mode overwrites what was there. The background picture is drawn from the top-left corner
// and not from the area, so a strip relies on the painter's clip to get just its own columns. The
// composition mode is left changed; the caller sets its own afterwards.
void DrawingSurface::clear(QPainter& painter, const SurfaceProperties& surface, const QRect& area,
                           const QPalette& palette) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, OleColor::toQColor(surface.BackColor, palette));
    const QImage& background = picture(surface.Picture);
    if (!background.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(0, 0, background);
    }
}

// A negative shift moves the picture left. False means that nothing moved: no shift, a shift to
// the right, or one at least as wide as the picture, which would keep no column.
bool DrawingSurface::scroll(int shift) {
    const int n = -shift, w = m_image.width();
    if (n <= 0 || n >= w)
        return false;
    // With width 200, buffer 264 and steps of 3, the origin reaches 63 after 21 steps; the next
    // would need 66 + 200 = 266 columns, so the rows are moved back instead.
    if (m_origin + n + w <= m_buffer.width()) {
        place(m_origin + n);
        return true;
    }
    // The room is used up: the picture's kept columns go back to the buffer's left edge.
    const qsizetype stride = m_buffer.bytesPerLine();
    uchar* bits = m_buffer.bits();
    // Source and target can overlap, which memmove allows and memcpy does not. Only the w - n kept
    // columns are moved; the n columns at the right hold old pixels until the caller paints them.
    for (int y = 0; y < m_buffer.height(); ++y) {
        uchar* row = bits + y * stride;
        std::memmove(row, row + qsizetype(m_origin + n) * 4, size_t(w - n) * 4);
    }
    place(0);
    return true;
}

// A one-pixel solid pen in copy mode, no brush and no background picture: the pixels are
// written straight into the picture, the same pixels QPainter would set.
bool DrawingSurface::paintDirect(const GraphFrame& frame, const SurfaceProperties& surface,
                                 const QRect* areas, int areaCount, bool clear,
                                 const QPalette& palette) {
    constexpr qint16 CopyPen = 13, InsideSolid = 6, TransparentFill = 1;
    // Every refusal comes before the first pixel is written, so after false the picture is
    // unchanged and QPainter can draw the frame from the start.
    if (!m_directPixels || surface.DrawWidth != 1 || surface.DrawMode != CopyPen ||
        (surface.DrawStyle != 0 && surface.DrawStyle != InsideSolid) ||
        surface.FillStyle != TransparentFill || !surface.Picture.isEmpty() ||
        m_image.format() != QImage::Format_RGB32)
        return false;
    // The frame uses a handful of colours: each is looked up once.
    std::array<std::pair<qint32, QRgb>, 4> known;
    size_t knownCount = 0;
    // Four colours are remembered. Once the table is full the count stays at 4, and 4 % 4 = 0 puts
    // each further colour in the first slot: it costs lookups again but still gives the right
    // colour.
    const auto rgbOf = [&](qint32 color) {
        for (size_t i = 0; i < knownCount; ++i) {
            if (known[i].first == color)
                return known[i].second;
        }
        const QRgb rgb = OleColor::toQColor(color, palette).rgba();
        known[knownCount % known.size()] = {color, rgb};
        knownCount = std::min(knownCount + 1, known.size());
        return rgb;
    };
    const QRgb back = rgbOf(surface.BackColor);
    if (qAlpha(back) != 255)
        return false;
    // Translucent colours blend; only opaque ones simply replace pixels. Lines beyond the
    // unclipped area are left to QPainter.
    const QRect unclipped = ThinPenRaster::unclippedArea(m_image.size());
    const int left = unclipped.left(), top = unclipped.top(), right = unclipped.right(),
              bottom = unclipped.bottom();
    // Checks the whole frame, also primitives outside the damaged areas; a single translucent
    // colour or far point hands all of it to QPainter.
    for (const GraphPrimitive& prim : frame.primitives) {
        if (qAlpha(rgbOf(prim.color)) != 255)
            return false;
        const int points = prim.kind == GraphPrimitive::Triangle ? 3 : 2;
        for (int i = 0; i < points; ++i) {
            const QPoint& p = prim.p[i];
            if (p.x() < left || p.x() > right || p.y() < top || p.y() > bottom)
                return false;
        }
    }
    // False for an overlay, which is drawn on top of the pixels already there.
    if (clear) {
        // One bits() for the whole fill: scanLine() checks for sharing on every row.
        uchar* bits = m_image.bits();
        const qsizetype bytesPerLine = m_image.bytesPerLine();
        for (int i = 0; i < areaCount; ++i) {
            // A strip wider than the picture is cut to it, as the writes below have no bounds
            // check. A strip of no width leaves an empty area, and the loop does not run.
            const QRect area = areas[i] & m_image.rect();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
                std::fill(row + area.left(), row + area.right() + 1, back);
            }
        }
    }
    ThinPenRaster raster(m_image, areas, areaCount);
    // A primitive counts for an area when its points, widened by the pen, reach into it.
    const int reach = RedrawPlanner::reach(surface.DrawWidth);
    qint32 penColor = 0;
    bool penSet = false;
    for (const GraphPrimitive& prim : frame.primitives) {
        // Comparing columns is enough, because the areas passed in span the picture's full height.
        const int lo = prim.minX() - reach, hi = prim.maxX() + reach;
        if (std::none_of(areas, areas + areaCount,
                         [lo, hi](const QRect& a) { return hi >= a.left() && lo <= a.right(); }))
            continue;
        // Zero is a colour value too, so penSet and not penColor tells whether a colour has been
        // set yet.
        if (!penSet || prim.color != penColor) {
            raster.setColor(rgbOf(prim.color));
            penColor = prim.color;
            penSet = true;
        }
        if (prim.kind == GraphPrimitive::Triangle)
            raster.triangle(prim.p);
        else
            raster.line(prim.p[0], prim.p[1]);
    }
    ++m_directPaints;
    return true;
}

PictureChange DrawingSurface::paint(const GraphFrame& frame, const SurfaceProperties& surface,
                                    const GraphDamage& damage, const QPalette& palette) {
    // A partial paint is not compared: it already reports narrow strips, and its scrolling would
    // make nearly every pixel differ.
    const bool compare = m_reportChanges && !m_image.isNull() &&
                         (damage.kind == GraphDamage::Whole || damage.kind == GraphDamage::Overlay);
    // Must come before the painting, which overwrites the pixels to compare with.
    if (compare)
        m_diff.remember(m_image);
    PictureChange change = paintPicture(frame, surface, damage, palette);
    // Replaces the single whole-picture area reported by paintPicture with the areas that differ.
    if (compare)
        change.count = m_diff.changes(m_image, change.areas);
    return change;
}

PictureChange DrawingSurface::paintPicture(const GraphFrame& frame,
                                           const SurfaceProperties& surface,
                                           const GraphDamage& damage, const QPalette& palette) {
    PictureChange change;
    if (damage.kind == GraphDamage::None || m_image.isNull())
        return change;
    // A copy someone kept of the view must not make it detach from the buffer.
    if (!m_image.isDetached())
        place(m_origin);
    const int width = m_image.width();
    const bool partial = damage.kind == GraphDamage::Partial;
    // Scrolls before anything is drawn, since the strips are given in the picture's new position.
    // A shift of -3 is reported as 3 columns to the left.
    if (partial && scroll(damage.shift))
        change.scrolled = -damage.shift;
    // With width 200, left 10 and right 3, these are columns 0 to 9 and 197 to 199.
    const QRect strips[2] = {QRect(0, 0, damage.left, m_image.height()),
                             QRect(width - damage.right, 0, damage.right, m_image.height())};
    const QRect whole = m_image.rect();
    if (partial) {
        // Reported cut to the picture. Both strips count even when one has no width, so a caller
        // can meet an empty area.
        change.areas[0] = strips[0] & whole;
        change.areas[1] = strips[1] & whole;
        change.count = 2;
    } else {
        change.areas[0] = whole;
        change.count = 1;
    }
    // With DrawModeNop the lines leave no trace but the background is still cleared, which the
    // QPainter path below does.
    if (surface.DrawMode != SurfaceProperties::DrawModeNop &&
        paintDirect(frame, surface, partial ? strips : &whole, partial ? 2 : 1,
                    damage.kind != GraphDamage::Overlay, palette))
        return change;

    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (partial) {
        const QRect left(0, 0, damage.left, m_image.height());
        const QRect right(width - damage.right, 0, damage.right, m_image.height());
        // Keeps lines that reach out of a strip off the kept pixels; drawn there a second time in
        // an inverting mode, they could erase themselves.
        painter.setClipRegion(QRegion(left).united(right));
        clear(painter, surface, left, palette);
        clear(painter, surface, right, palette);
    } else if (damage.kind == GraphDamage::Whole) {
        clear(painter, surface, m_image.rect(), palette);
    }
    if (surface.DrawMode == SurfaceProperties::DrawModeNop)
        return change;
    // Set after the clearing, which uses modes of its own.
    painter.setCompositionMode(compositionFor(surface.DrawMode));

    QPen pen(Qt::black, surface.DrawWidth, penStyleFor(surface.DrawStyle),
             surface.DrawWidth > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
    painter.setBrush(
        QBrush(OleColor::toQColor(surface.FillColor, palette), brushStyleFor(surface.FillStyle)));
    // A primitive counts for a strip when its points, widened by the pen, reach into it.
    const int reach = RedrawPlanner::reach(surface.DrawWidth);
    qint32 penColor = 0;
    bool penSet = false;
    for (const GraphPrimitive& prim : frame.primitives) {
        // Skips what lies wholly between the strips. With left 10 and a reach of 1, a shape
        // starting at column 11 passes the left test, one starting at 10 is still drawn.
        if (partial && prim.minX() - reach >= damage.left &&
            prim.maxX() + reach < width - damage.right)
            continue;
        if (!penSet || prim.color != penColor) {
            pen.setColor(OleColor::toQColor(prim.color, palette));
            painter.setPen(pen);
            penColor = prim.color;
            penSet = true;
        }
        // The polygon is outlined with the pen and filled with the brush; for lines the brush has
        // no effect.
        if (prim.kind == GraphPrimitive::Triangle)
            painter.drawPolygon(prim.p, 3);
        else
            painter.drawLine(prim.p[0], prim.p[1]);
    }
    return change;
}

// Uses a surface of its own, so the graph's picture and its scroll position are not touched. Whole
// damage also clears the fresh buffer, whose pixels are undefined until then. An empty size
// returns a null image.
QImage DrawingSurface::render(const GraphFrame& frame, const SurfaceProperties& surface,
                              const QSize& size, const QPalette& palette) {
    DrawingSurface scratch;
    scratch.allocate(size);
    scratch.paint(frame, surface, {GraphDamage::Whole, 0, 0, 0}, palette);
    return scratch.m_image.copy(); // the view dies with the scratch buffer
}
