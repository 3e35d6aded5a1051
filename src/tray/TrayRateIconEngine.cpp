/*
 * Serves one pair of rate texts as an icon, drawing a picture only when its size is first
 * requested. Painting goes through pixmap() too, which picks one of TrayRateImage's sizes and
 * keeps the result by that size. No method changes the two lines, so a kept picture stays right,
 * and new figures need a new engine.
 */
#include "tray/TrayRateIconEngine.h"

#include <QPainter>
#include <algorithm>

TrayRateIconEngine::TrayRateIconEngine(const TrayRateImage& image, TrayRateImage::Line down,
                                       TrayRateImage::Line up)
    : m_image(image), m_down(std::move(down)), m_up(std::move(up)) {}

int TrayRateIconEngine::drawnSize(int pixels) {
    const QList<int>& sizes = TrayRateImage::pixelSizes();
    // The size before the first larger one is the largest that fits: 23 gives 22, while 10 has
    // none before it and gets 16.
    const auto above = std::upper_bound(sizes.begin(), sizes.end(), pixels);
    return above == sizes.begin() ? sizes.front() : *std::prev(above);
}

QPixmap TrayRateIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    const int pixels = drawnSize(std::min(size.width(), size.height()));
    auto it = m_drawn.find(pixels);
    if (it == m_drawn.end())
        it = m_drawn.emplace(pixels, QPixmap::fromImage(m_image.image(m_down, m_up, pixels))).first;
    return it->second;
}

void TrayRateIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    // rect is in logical pixels: 22 at a ratio of 2 needs the 44 pixel picture to stay sharp.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QList<QSize> TrayRateIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (int pixels : TrayRateImage::pixelSizes())
        sizes.append(QSize(pixels, pixels));
    return sizes;
}

QIconEngine* TrayRateIconEngine::clone() const {
    return new TrayRateIconEngine(*this);
}

QString TrayRateIconEngine::key() const {
    return QStringLiteral("wiretach-rates");
}
