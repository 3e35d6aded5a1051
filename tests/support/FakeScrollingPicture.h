#pragma once

#include "platform/ScrollingPicture.h"

#include <QImage>
#include <memory>

class QWidget;

// The window system's copy, kept in images: the ring as the server would hold it and the window
// as it would show it.
class FakeScrollingPicture : public ScrollingPicture {
public:
    QImage ring;
    QImage window;
    int start = 0;
    int uploadedPixels = 0;

    void resize(const QSize& size) override {
        // Unsent pixels show as magenta, which no test picture uses.
        ring = QImage(size, QImage::Format_RGB32);
        ring.fill(qRgb(255, 0, 255));
        window = ring;
        start = 0;
    }
    void scroll(int columns) override {
        if (ring.width() > 0)
            start = ((start + columns) % ring.width() + ring.width()) % ring.width();
    }
    void upload(const QImage& picture, const QRect& area) override {
        const QRect r = area & ring.rect();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                ring.setPixel(ringX(x), y, picture.pixel(x, y));
        }
        uploadedPixels += r.width() * r.height();
    }
    void present(const QRect& area) override {
        const QRect r = area & ring.rect();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                window.setPixel(x, y, ring.pixel(ringX(x), y));
        }
    }
    // An output factory that makes a fake copy when the owner is first shown and points `made`
    // at it.
    static auto factory(FakeScrollingPicture*& made) {
        return [&made](QWidget&) {
            auto copy = std::make_unique<FakeScrollingPicture>();
            made = copy.get();
            return copy;
        };
    }
    // The ring in the picture's order.
    QImage picture() const {
        QImage out(ring.size(), QImage::Format_RGB32);
        for (int y = 0; y < ring.height(); ++y) {
            for (int x = 0; x < ring.width(); ++x)
                out.setPixel(x, y, ring.pixel(ringX(x), y));
        }
        return out;
    }

private:
    int ringX(int x) const { return (start + x) % ring.width(); }
};
