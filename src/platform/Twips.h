#pragma once

#include <QRect>

class QWidget;
class QScreen;

// Twips (1440 per logical inch) and pixels, with the screen's own twips per pixel.
class Twips {
public:
    // The screen the widget is on (the primary one when it has none yet).
    static double perPixelX(const QWidget* widget = nullptr);
    static double perPixelY(const QWidget* widget = nullptr);
    static int toPixelsX(double twips, const QWidget* widget = nullptr);
    static int toPixelsY(double twips, const QWidget* widget = nullptr);
    // A rectangle in twips as pixels on the widget's screen, and back.
    static QRect toPixels(const QRectF& twips, const QWidget* widget = nullptr);
    static QRectF fromPixels(const QRect& pixels, const QWidget* widget = nullptr);
    // Unrounded, for rectangles of any size a settings file may hold.
    static QRectF toPixelsF(const QRectF& twips, const QWidget* widget = nullptr);
    static double primaryScreenWidthTwips();

private:
    static const QScreen* screenOf(const QWidget* widget);
};
