/*
 * Converts between twips and pixels by one factor per axis, 1440 divided by the screen's logical
 * DPI: 96 DPI gives 15 twips a pixel. Each conversion looks the screen up anew, so a widget that
 * changes screens gets the new factor. Without a screen 15 is assumed.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

const QScreen* Twips::screenOf(const QWidget* widget) {
    const QScreen* s = widget ? widget->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

double Twips::perPixelX(const QWidget* widget) {
    const QScreen* s = screenOf(widget);
    return s ? 1440.0 / s->logicalDotsPerInchX() : 15.0;
}

double Twips::perPixelY(const QWidget* widget) {
    const QScreen* s = screenOf(widget);
    return s ? 1440.0 / s->logicalDotsPerInchY() : 15.0;
}

int Twips::toPixelsX(double twips, const QWidget* widget) {
    return int(std::lround(twips / perPixelX(widget)));
}

int Twips::toPixelsY(double twips, const QWidget* widget) {
    return int(std::lround(twips / perPixelY(widget)));
}

QRect Twips::toPixels(const QRectF& t, const QWidget* widget) {
    // Position and size are rounded apart, so a size does not depend on where it stands: at 15
    // twips a pixel, left 22 and width 22 give 1 and 1.
    return QRect(toPixelsX(t.left(), widget), toPixelsY(t.top(), widget),
                 toPixelsX(t.width(), widget), toPixelsY(t.height(), widget));
}

QRectF Twips::toPixelsF(const QRectF& t, const QWidget* widget) {
    const double x = perPixelX(widget), y = perPixelY(widget);
    return QRectF(t.x() / x, t.y() / y, t.width() / x, t.height() / y);
}

QRectF Twips::fromPixels(const QRect& p, const QWidget* widget) {
    const double x = perPixelX(widget), y = perPixelY(widget);
    return QRectF(p.x() * x, p.y() * y, p.width() * x, p.height() * y);
}

double Twips::primaryScreenWidthTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // 1920 pixels at 96 DPI give 28800 twips; with no screen the answer is 15360.
    return s ? s->geometry().width() * perPixelX() : 1024 * 15.0;
}
