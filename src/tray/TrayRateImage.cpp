#include "tray/TrayRateImage.h"

#include "tray/TrayRateIconEngine.h"

#include "tray/ColourContrast.h"
#include "tray/PixelGlyphs.h"

#include <QCache>
#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>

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

namespace {

struct StripKey {
    int pixels;
    bool upper;
    QString text;
    QRgb ink;
    QRgb back;
    bool operator==(const StripKey&) const = default;
};

size_t qHash(const StripKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.pixels, k.upper, k.text, k.ink, k.back);
}

// About 400 strips of the sizes StatusNotifier hosts read, fewer of the large ones.
constexpr qsizetype StripCacheBytes = 1 << 20;

} // namespace

struct TrayRateImage::Shared {
    std::map<int, Fit> fits;
    QCache<StripKey, QImage> strips{StripCacheBytes};
};

TrayRateImage::TrayRateImage() : m_shared(std::make_shared<Shared>()) {}

QRect TrayRateImage::strip(const QRect& square, bool upper) {
    const int half = square.height() / 2;
    return upper
               ? QRect(square.left(), square.top(), square.width(), half)
               : QRect(square.left(), square.top() + half, square.width(), square.height() - half);
}

const TrayRateImage::Fit& TrayRateImage::fit(int pixels) const {
    auto found = m_shared->fits.find(pixels);
    if (found == m_shared->fits.end())
        found = m_shared->fits.emplace(pixels, measure(pixels)).first;
    return found->second;
}

TrayRateImage::Fit TrayRateImage::measure(int pixels) {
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
    for (const bool upper : {true, false})
        paintLine(p, strip(square, upper), upper ? down : up, square.width());
}

void TrayRateImage::paintLine(QPainter& p, const QRect& r, const Line& line, int pixels) const {
    p.fillRect(r, line.back);
    p.setPen(readableInk(line.ink, line.back));
    // Four outline letters in 16 pixels blur into each other; letters of whole pixels do not.
    if (pixels < PixelGlyphsBelow && PixelGlyphs::covers(line.text)) {
        const QSize cell = glyphCell(pixels);
        const int w = PixelGlyphs::width(line.text) * cell.width();
        const int h = PixelGlyphs::Height * cell.height();
        PixelGlyphs::draw(
            p, QPoint(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h + 1) / 2),
            line.text, cell);
        return;
    }
    const Fit& f = fit(pixels);
    p.setFont(f.font);
    const QRect ink = QFontMetrics(f.font).tightBoundingRect(line.text);
    // Centred on the ink, on whole pixels; the baseline from the widest texts, so that every
    // text of one size sits on the same one.
    const int x = r.left() + (r.width() - ink.width()) / 2 - ink.left();
    const int baseline = r.top() + (r.height() - f.inkHeight + 1) / 2 - f.inkTop;
    p.drawText(QPoint(x, baseline), line.text);
}

QImage TrayRateImage::stripImage(const Line& line, int pixels, bool upper) const {
    const StripKey key{pixels, upper, line.text, line.ink.rgba(), line.back.rgba()};
    if (const QImage* kept = m_shared->strips.object(key))
        return *kept;
    const QRect r = strip(QRect(0, 0, pixels, pixels), upper);
    const bool opaque = line.back.alpha() == 255;
    QImage img(r.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        paintLine(p, QRect(QPoint(0, 0), r.size()), line, pixels);
    }
    m_shared->strips.insert(key, new QImage(img), img.sizeInBytes());
    return img;
}

QImage TrayRateImage::image(const Line& down, const Line& up, int pixels) const {
    const bool opaque = down.back.alpha() == 255 && up.back.alpha() == 255;
    QImage img(pixels, pixels, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The strips are opaque or drawn on a clear picture: copied, not blended.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const bool upper : {true, false})
        p.drawImage(strip(img.rect(), upper).topLeft(),
                    stripImage(upper ? down : up, pixels, upper));
    return img;
}

QIcon TrayRateImage::icon(const Line& down, const Line& up) const {
    return QIcon(new TrayRateIconEngine(*this, down, up));
}
