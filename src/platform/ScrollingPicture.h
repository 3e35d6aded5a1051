#pragma once

#include <QRect>
#include <QSize>

class QImage;

// A copy of the graph's picture kept by the window system, shown in a window of its own. A step
// of the graph sends the columns that changed and moves the copy's start; the window system
// scrolls, so a step costs a few columns instead of the whole picture.
//
// Picture column x lives at column (start + x) modulo the width of the copy.
class ScrollingPicture {
public:
    virtual ~ScrollingPicture() = default;

    // A new, empty copy of the given size; the start goes back to 0.
    virtual void resize(const QSize& size) = 0;
    // The picture moved left by the given number of columns.
    virtual void scroll(int columns) = 0;
    // Sends the area of the picture (same size as the copy).
    virtual void upload(const QImage& picture, const QRect& area) = 0;
    // Shows the area of the copy in the window, at the latest when the program next waits.
    virtual void present(const QRect& area) = 0;
};
