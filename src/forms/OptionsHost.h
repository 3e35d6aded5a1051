#pragma once

#include <QRectF>

// What the options dialog needs of the main window.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;
    // Left, top, width and height of the main window in twips.
    virtual QRectF mainWindowTwips() const = 0;
    // Reloads the settings and applies them to the main window.
    virtual void ApplySettings() = 0;
    // The chosen adapter changed: drop the old adapter's measurements and clear the graph.
    virtual void adapterChanged() = 0;
    // Nothing to measure on this computer: remove the tray icon and end.
    virtual void endProgram() = 0;
    // A tray shows the icon, whose menu brings back a window that lets clicks pass through.
    virtual bool trayAvailable() const = 0;
    // The window system says when a program is full screen (not on Wayland without XWayland).
    virtual bool fullScreenKnown() const = 0;
};
