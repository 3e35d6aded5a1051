#pragma once

#include "platform/ScrollingPicture.h"

#include <QMetaObject>
#include <memory>
#include <vector>

class QWidget;
struct xcb_connection_t;

// The picture's copy as an X pixmap used as a ring: a step puts the changed columns and copies
// the ring into the window in two pieces, all on the X server, with no reply to wait for and no
// event coming back (no graphics exposures: the pixmap is never obscured). What a turn of the
// event loop presents goes to the server in one write, just before the loop waits again.
class XcbScrollingPicture : public ScrollingPicture {
public:
    // A copy for the native window of the widget, or none when the program does not run on X11
    // or the window's pixels are not 32-bit xRGB (then the widget paints through Qt).
    static std::unique_ptr<ScrollingPicture> create(QWidget& view);
    ~XcbScrollingPicture() override;

    void resize(const QSize& size) override;
    void scroll(int columns) override;
    void upload(const QImage& picture, const QRect& area) override;
    void present(const QRect& area) override;

private:
    XcbScrollingPicture(xcb_connection_t* connection, quint32 window, quint8 depth,
                        quint32 maxRequestBytes);
    // The ring's columns [x, x + width) of the picture, in at most two pieces.
    template <typename Piece> void forRingColumns(int x, int width, Piece piece) const;
    void freePixmap();
    void flushWhenIdle();

    xcb_connection_t* m_connection;
    quint32 m_window, m_gc = 0, m_pixmap = 0;
    quint8 m_depth;
    quint32 m_maxRequestBytes;
    QSize m_size;
    int m_start = 0;
    static constexpr quint32 PackBytes = 64 * 1024;
    std::vector<quint32> m_rows; // pixels of one band of an upload, packed
    bool m_unflushed = false;
    QMetaObject::Connection m_beforeWait;
};
