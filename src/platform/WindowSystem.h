#pragma once

#include <Qt>

// What the window system lets a program do with its own windows.
class WindowSystem {
public:
    // False on Wayland: a client neither learns nor sets its window's position there, so moves
    // go through the compositor and no position is reported or stored.
    static bool placesWindows();
    // Window flags the main window needs so that it stays where the program places it.
    static Qt::WindowFlags placementFlags();
    // Window flags of a window that lets clicks pass through to the windows below it.
    static Qt::WindowFlags clickThroughFlags();
};
