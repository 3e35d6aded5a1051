#pragma once

#include "platform/ScrollingPicture.h"

#include <QRect>
#include <functional>
#include <memory>

class PictureView;
class QImage;
class QWidget;

// Shows a widget's picture through the window system's own copy, where it keeps one: a native
// view over the widget's area shows the copy, and a change sends only the pixels that changed,
// with no repaint or flush of the window through Qt. Where the system keeps no copy (Wayland,
// Windows, offscreen, scaled screens), the widget paints its picture through Qt as usual.
class PictureOutput {
public:
    using Factory = std::function<std::unique_ptr<ScrollingPicture>(QWidget& view)>;

    // The system's copy where there is one.
    PictureOutput();
    ~PictureOutput();
    PictureOutput(const PictureOutput&) = delete;
    PictureOutput& operator=(const PictureOutput&) = delete;

    // The factory is asked when the owner is first shown; without one nothing is made.
    void setFactory(Factory factory) { m_factory = std::move(factory); }
    // On the owner's first show: makes the view over the area, showing the picture, which must
    // live as long as this output.
    void showOver(QWidget& owner, const QRect& area, const QImage& picture);
    bool active() const { return m_copy != nullptr; }
    // Whether the next showOver() will try to make a copy.
    bool offered() const { return !m_view && m_factory; }

    // The area or the picture's size changed: the copy is made anew, sent and shown whole.
    void setArea(const QRect& area);
    void scroll(int columns);
    void upload(const QRect& area);
    void present(const QRect& area);

private:
    void remake();
    // A new, empty copy of the picture's size, with the whole picture sent to it.
    void sendWhole();

    Factory m_factory;
    PictureView* m_view = nullptr;
    const QImage* m_picture = nullptr;
    std::unique_ptr<ScrollingPicture> m_copy;
};
