/*
 * Keeps the graph's picture in a pixmap on the X server and copies it from there into the widget's
 * window. create() checks that the window takes Qt's pixels unconverted, and resize() makes the
 * pixmap; after that a step is scroll(), upload() of the changed columns, then present(). The
 * order matters, because upload() and present() place columns by the start that scroll() moved. A
 * hook on the event dispatcher flushes what was presented before the loop sleeps.
 */
#include "platform/XcbScrollingPicture.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>

namespace {

// The window's visual takes Qt's xRGB32 pixels as they are: 32 bits a pixel in the host's
// byte order, red, green and blue in the usual bytes.
bool takesRgb32(const xcb_setup_t* setup, xcb_visualid_t visual, quint8 depth) {
    const bool hostLsb = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    // Pixels are sent without swapping bytes, so the server's image order must equal the host's.
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != hostLsb)
        return false;
    bool formatOk = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        // A depth of 24 may still be stored in 32 bits a pixel, which is what counts here. Padding
        // to 32 bits then adds no bytes between rows.
        if (f.data->depth == depth)
            formatOk = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    }
    if (!formatOk)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                           v.data->blue_mask == 0xff;
            }
        }
    }
    return false;
}

} // namespace

std::unique_ptr<ScrollingPicture> XcbScrollingPicture::create(QWidget& view) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t* c = x11->connection();
    const auto window = xcb_window_t(view.winId());
    xcb_generic_error_t* error = nullptr;
    // Waiting for these two replies costs round trips to the server, but only at creation; a
    // failed request gives a null reply.
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), &error);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    std::unique_ptr<ScrollingPicture> made;
    if (geometry && attributes &&
        takesRgb32(xcb_get_setup(c), attributes->visual, geometry->depth)) {
        // In bytes, less the put-image request's own header.
        const quint32 maxBytes = xcb_get_maximum_request_length(c) * 4 - 64;
        // The server's maximum comes in units of four bytes: 65535 units make 262140 bytes and
        // leave 262076.
        made.reset(new XcbScrollingPicture(c, window, geometry->depth, maxBytes));
    }
    free(geometry);
    free(attributes);
    free(error);
    return made;
}

XcbScrollingPicture::XcbScrollingPicture(xcb_connection_t* connection, quint32 window, quint8 depth,
                                         quint32 maxRequestBytes)
    : m_connection(connection), m_window(window), m_depth(depth),
      m_maxRequestBytes(maxRequestBytes) {
    // Made on the window: a GC serves drawables of its drawable's depth, which may differ from
    // the root window's (a 32-bit visual).
    m_gc = xcb_generate_id(m_connection);
    // With exposures on, each copy from the pixmap would send an event back to the program.
    const quint32 noExposures = 0;
    xcb_create_gc(m_connection, m_gc, m_window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    flushWhenIdle();
}

void XcbScrollingPicture::flushWhenIdle() {
    // The graph's step and the strips' tick present in the same turn: one write wakes the
    // server once for all of them.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        m_beforeWait = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                        dispatcher, [this] {
                                            if (m_unflushed)
                                                xcb_flush(m_connection);
                                            m_unflushed = false;
                                        });
    }
}

XcbScrollingPicture::~XcbScrollingPicture() {
    // The hook captured this object and the dispatcher may outlive it, so the connection is cut
    // before anything is freed.
    QObject::disconnect(m_beforeWait);
    freePixmap();
    xcb_free_gc(m_connection, m_gc);
    xcb_flush(m_connection);
}

void XcbScrollingPicture::freePixmap() {
    if (m_pixmap)
        xcb_free_pixmap(m_connection, m_pixmap);
    // Id 0 means there is no copy, which upload() and present() test.
    m_pixmap = 0;
}

// A fresh pixmap's contents are undefined, so the whole picture has to be uploaded before it is
// presented. An empty size leaves no pixmap, since X refuses one of zero width or height.
void XcbScrollingPicture::resize(const QSize& size) {
    freePixmap();
    m_size = size;
    m_start = 0;
    if (size.isEmpty())
        return;
    m_pixmap = xcb_generate_id(m_connection);
    xcb_create_pixmap(m_connection, m_depth, m_pixmap, m_window, quint16(size.width()),
                      quint16(size.height()));
}

// With 100 columns and start 98, scroll(5) gives 103 % 100 = 3; the picture's last five columns
// now fall on ring columns 98, 99, 0, 1 and 2, the ones to upload. The second modulo handles
// negative steps: start 2 and -5 give -3, then 97.
void XcbScrollingPicture::scroll(int columns) {
    const int w = m_size.width();
    if (w > 0)
        m_start = ((m_start + columns) % w + w) % w;
}

// Calls piece(picture column, ring column, width) once, or twice when the range crosses the ring's
// end. With 100 columns and start 98, x 0 and width 10 give (0, 98, 2) and (2, 0, 8). The range
// must lie inside a picture that is not empty, which the callers ensure by clipping.
template <typename Piece>
void XcbScrollingPicture::forRingColumns(int x, int width, Piece piece) const {
    const int w = m_size.width();
    const int at = (m_start + x) % w;
    const int first = std::min(width, w - at);
    piece(x, at, first);
    if (first < width)
        piece(x + first, 0, width - first);
}

void XcbScrollingPicture::upload(const QImage& picture, const QRect& area) {
    const QRect r = area & QRect(QPoint(0, 0), m_size);
    if (!m_pixmap || r.isEmpty() || picture.size() != m_size ||
        picture.format() != QImage::Format_RGB32)
        return;
    forRingColumns(r.x(), r.width(), [&](int x, int ringX, int width) {
        const qsizetype rowBytes = qsizetype(width) * 4;
        // Rows that lie packed in the picture are sent from it; others are packed first, a
        // band of at most PackBytes at a time. Every band fits one request.
        const bool packed = x == 0 && picture.bytesPerLine() == rowBytes;
        const quint32 bandBytes =
            packed ? m_maxRequestBytes : std::min(m_maxRequestBytes, PackBytes);
        // A piece 200 columns wide has 800 bytes a row, so 65536 bytes hold 81 rows. The minimum
        // of one row keeps the loop moving when a single row is larger than the band.
        const int bandRows = std::max(1, int(bandBytes / quint32(rowBytes)));
        for (int y = r.top(); y <= r.bottom(); y += bandRows) {
            const int rows = std::min(bandRows, r.bottom() + 1 - y);
            const uint8_t* data = picture.constScanLine(y);
            if (!packed) {
                m_rows.resize(size_t(width) * size_t(rows));
                for (int i = 0; i < rows; ++i) {
                    const auto* line =
                        reinterpret_cast<const quint32*>(picture.constScanLine(y + i));
                    std::copy(line + x, line + x + width, m_rows.begin() + ptrdiff_t(i) * width);
                }
                // m_rows can be refilled for the next band, since xcb has copied or written the
                // data when xcb_put_image() returns.
                data = reinterpret_cast<const uint8_t*>(m_rows.data());
            }
            xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_pixmap, m_gc, quint16(width),
                          quint16(rows), qint16(ringX), qint16(y), 0, m_depth,
                          quint32(rowBytes * rows), data);
        }
    });
}

void XcbScrollingPicture::present(const QRect& area) {
    const QRect r = area & QRect(QPoint(0, 0), m_size);
    if (m_pixmap && !r.isEmpty()) {
        forRingColumns(r.x(), r.width(), [&](int x, int ringX, int width) {
            xcb_copy_area(m_connection, m_pixmap, m_window, m_gc, qint16(ringX), qint16(r.y()),
                          qint16(x), qint16(r.y()), quint16(width), quint16(r.height()));
        });
    }
    // Without an event loop to wait, it goes at once.
    if (m_beforeWait)
        m_unflushed = true;
    else
        xcb_flush(m_connection);
}
