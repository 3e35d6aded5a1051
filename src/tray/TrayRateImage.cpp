#include "tray/TrayRateImage.h"

#include "tray/TrayRateIconEngine.h"

#include "tray/ColourContrast.h"
#include "tray/PixelGlyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

// The widest texts there are: three digits, or a digit, a point and a digit, and a unit; the
// font is chosen for them, so that it does not change size as the rates change.
const char* const Widest[] = {"888M", "8.8M", "0,0G", "888T", "888k", "888b"};

} // namespace

const QList<int>& TrayRateImage::traySizes() {
    static const QList<int> sizes = {16, 20, 22, 24, 32, 48};
    return sizes;
}

const QList<int>& TrayRateImage::pixelSizes() {
    static const QList<int> sizes = [] {
        QList<int> pixels;
        for (int scale = 1; scale <= 3; ++scale)
            for (int size : traySizes())
                pixels.append(size * scale);
        std::sort(pixels.begin(), pixels.end());
        pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
        return pixels;
    }();
    return sizes;
}

TrayRateImage::TrayRateImage() {
    auto fits = std::make_shared<std::map<int, Fit>>();
    for (int pixels : pixelSizes())
        fits->emplace(pixels, fit(pixels));
    m_fits = std::move(fits);
}

QRect TrayRateImage::strip(const QRect& square, bool upper) {
    const int half = square.height() / 2;
    return upper
               ? QRect(square.left(), square.top(), square.width(), half)
               : QRect(square.left(), square.top() + half, square.width(), square.height() - half);
}

TrayRateImage::Fit TrayRateImage::fit(int pixels) const {
    const int height = pixels / 2;
    // A pixel each side at 16, more as the icon grows, so that the text never meets the edge.
    const int room = pixels - 2 * std::max(1, pixels / 16);
    QFont font;
    // Hinted to the pixel grid, so that stems fall on whole pixels; narrower while room is short.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStretch(pixels < 32 ? QFont::Condensed : QFont::SemiCondensed);
    font.setBold(true);
    Fit best;
    for (int size = height + 2; size >= 5; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        QRect ink;
        for (const char* text : Widest)
            ink |= metrics.tightBoundingRect(QString::fromLatin1(text));
        best = {font, ink.top(), ink.height()};
        // The ink may spread a pixel beyond what the metrics say once it is antialiased.
        if (ink.width() + 1 <= room && ink.height() + 1 <= height)
            break;
    }
    return best;
}

QSize TrayRateImage::glyphCell(int pixels) {
    // The widest text is 15 glyph pixels wide; taller cells use a strip's height where the
    // width has no room for wider ones.
    const int wide = std::max(1, (pixels - 1) / 15);
    const int high = std::clamp((pixels / 2 - 1) / PixelGlyphs::Height, wide, 2 * wide);
    return {wide, high};
}

QColor TrayRateImage::readableInk(const QColor& ink, const QColor& back) {
    if (ColourContrast(ink, back) >= MinContrast)
        return ink;
    return ColourContrast(Qt::black, back) > ColourContrast(Qt::white, back) ? QColor(Qt::black)
                                                                             : QColor(Qt::white);
}

void TrayRateImage::paint(QPainter& p, const QRect& square, const Line& down,
                          const Line& up) const {
    auto found = m_fits->find(square.width());
    const Fit f = found != m_fits->end() ? found->second : fit(square.width());
    p.save();
    p.setFont(f.font);
    const QFontMetrics metrics(f.font);
    for (const bool upper : {true, false}) {
        const Line& line = upper ? down : up;
        const QRect r = strip(square, upper);
        p.fillRect(r, line.back);
        p.setPen(readableInk(line.ink, line.back));
        // Four outline letters in 16 pixels blur into each other; letters of whole pixels do not.
        if (square.width() < PixelGlyphsBelow && PixelGlyphs::covers(line.text)) {
            const QSize cell = glyphCell(square.width());
            const int w = PixelGlyphs::width(line.text) * cell.width();
            const int h = PixelGlyphs::Height * cell.height();
            PixelGlyphs::draw(
                p, QPoint(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h + 1) / 2),
                line.text, cell);
            continue;
        }
        const QRect ink = metrics.tightBoundingRect(line.text);
        // Centred on the ink, on whole pixels; the baseline from the widest texts, so that
        // every text of one size sits on the same one.
        const int x = r.left() + (r.width() - ink.width()) / 2 - ink.left();
        const int baseline = r.top() + (r.height() - f.inkHeight + 1) / 2 - f.inkTop;
        p.drawText(QPoint(x, baseline), line.text);
    }
    p.restore();
}

QImage TrayRateImage::image(const Line& down, const Line& up, int pixels) const {
    QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paint(p, img.rect(), down, up);
    return img;
}

QIcon TrayRateImage::icon(const Line& down, const Line& up) const {
    return QIcon(new TrayRateIconEngine(*this, down, up));
}
