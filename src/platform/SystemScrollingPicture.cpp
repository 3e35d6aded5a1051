/*
 * Decides whether a view can use a window-system copy: the build must have XCB, Qt must run on it,
 * and the view must be unscaled. Null is a normal answer, also when XcbScrollingPicture::create()
 * declines the window.
 */
#include "platform/SystemScrollingPicture.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(WT_HAVE_XCB)
#include "platform/XcbScrollingPicture.h"
#endif

bool systemScrollsPictures() {
#if defined(WT_HAVE_XCB)
    return QGuiApplication::platformName() == QLatin1String("xcb");
#else
    return false;
#endif
}

std::unique_ptr<ScrollingPicture> makeSystemScrollingPicture(QWidget& view) {
#if defined(WT_HAVE_XCB)
    // Scaled windows (high DPI) keep Qt's painting, which maps the picture's pixels.
    if (systemScrollsPictures() && view.devicePixelRatioF() == 1.0)
        return XcbScrollingPicture::create(view);
#else
    (void)view;
#endif
    return nullptr;
}
