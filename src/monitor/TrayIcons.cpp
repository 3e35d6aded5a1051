/*
 * Paints the tray icon's state images from filled rectangles; the index built from the two
 * activity flags decides which screens are lit.
 */
#include "monitor/TrayIcons.h"

#include <QPainter>
#include <QPixmap>

int TrayIcons::indexFor(bool inActive, bool outActive) {
    // The constants combine as bits: both directions active give 1 | 2 = 3, which is Both.
    return (inActive ? Download : Idle) | (outActive ? Upload : Idle);
}

QImage TrayIcons::image(int index, int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Every shape lies on the 16-pixel grid, so integer scales stay sharp.
    p.scale(size / 16.0, size / 16.0);
    const bool rightLit = index == Download || index == Both;
    const bool leftLit = index == Upload || index == Both;
    for (int m = 0; m < 2; ++m) {
        const int x = m * 8;
        p.fillRect(QRect(x, 2, 8, 8), outline());
        const bool lit = m == 0 ? leftLit : rightLit;
        // Painted after the 8 x 8 outline square, which stays visible as a frame one unit wide.
        p.fillRect(QRect(x + 1, 3, 6, 6),
                   lit ? (m == 0 ? uploadScreen() : downloadScreen()) : idleScreen());
        p.fillRect(QRect(x + 3, 10, 2, 1), outline());
        p.fillRect(QRect(x + 1, 11, 6, 3), outline());
        // Lies inside the dark base just drawn, so it must come after it.
        p.fillRect(QRect(x + 2, 12, 4, 1), stand());
    }
    return img;
}

QIcon TrayIcons::icon(int index) {
    QIcon icon;
    for (int scale = 1; scale <= 3; ++scale)
        icon.addPixmap(QPixmap::fromImage(image(index, 16 * scale)));
    return icon;
}
