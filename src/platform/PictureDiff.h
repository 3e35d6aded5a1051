#pragma once

#include <QImage>
#include <QRect>

// Where a picture changed in a redraw, in at most two rectangles: the bands of rows that differ
// from the picture as it was (split at the widest run of unchanged rows between them), each as
// narrow as its changed pixels. A rescale that moves a few rows of the curves then sends those
// rows to the window system, not the whole picture.
class PictureDiff {
public:
    // Keeps a copy of the picture as it is before a redraw, in a buffer kept from one to the next.
    void remember(const QImage& picture);
    // The areas where the picture differs from the one remembered (the whole picture when their
    // sizes or formats differ) and their count, 0 when nothing changed.
    int changes(const QImage& picture, QRect areas[2]) const;

private:
    QImage m_before;
};
