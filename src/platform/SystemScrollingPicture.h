#pragma once

#include "platform/ScrollingPicture.h"

#include <memory>

class QWidget;

// Whether the window system the program runs on keeps such copies (X11).
bool systemScrollsPictures();

// The window system's copy of a scrolling picture for the native window of the widget, or none
// where the system has none (then the picture is painted through Qt's backing store).
std::unique_ptr<ScrollingPicture> makeSystemScrollingPicture(QWidget& view);
