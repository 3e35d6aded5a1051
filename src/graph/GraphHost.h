#pragma once

#include <QString>

struct GraphDamage;
struct GraphFrame;
struct SurfaceProperties;

// What the graph control needs of the window that shows it: the host's mode, its drawing
// surface and the place to report changed properties.
class GraphHost {
public:
    virtual ~GraphHost() = default;

    // true while the host runs, false while a form designer edits it.
    virtual bool userMode() const = 0;
    // false while nobody can see the graph (its window hidden): the picture is not painted
    // then, and is painted whole once it is shown again.
    virtual bool onScreen() const = 0;
    // A clock that never goes back, in nanoseconds: it times the steps of a hidden graph.
    virtual qint64 nowNs() const = 0;
    // A property changed: the host saves the persisted set again.
    virtual void markChanged(const QString& name) = 0;

    virtual float scaleWidth() const = 0;
    virtual float scaleHeight() const = 0;
    // Sets the outer width to the border plus the given drawing width. The size change comes
    // back as a nested resize when the window is shown.
    virtual void setScaleWidth(int width) = 0;
    // A surface property that shapes the window changed (border, mouse pointer, mouse icon).
    virtual void surfaceChanged() = 0;

    // Draws a frame onto the persistent picture as far as the damage says.
    virtual void paintFrame(const GraphFrame& frame, const SurfaceProperties& surface,
                            const GraphDamage& damage) = 0;
    // Shows the persistent picture in the window.
    virtual void refresh() = 0;
};
