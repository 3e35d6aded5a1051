#pragma once

#include "graph/GraphControl.h"
#include "graph/GraphHost.h"
#include "graph/RedrawPlanner.h"
#include "platform/WtError.h"

#include <QStringList>
#include <functional>
#include <vector>

// A host without a window: a settable drawing area; it keeps what the control asks it to draw.
class FakeGraphHost : public GraphHost {
public:
    FakeGraphHost(float w = 200, float h = 100) : width(w), height(h) {}

    bool userMode() const override { return user; }
    bool onScreen() const override { return shown; }
    qint64 nowNs() const override { return nowMs * 1000000; }
    void markChanged(const QString& name) override { changed.append(name); }
    float scaleWidth() const override { return width; }
    float scaleHeight() const override { return height; }
    // The window's size change comes back as a nested resize.
    void setScaleWidth(int w) override {
        widthSets.push_back(w);
        width = float(w);
        if (control)
            control->UserControl_Resize();
    }
    void surfaceChanged() override {}
    void paintFrame(const GraphFrame& frame, const SurfaceProperties&,
                    const GraphDamage& damage) override {
        frames.push_back(frame);
        damages.push_back(damage);
    }
    void refresh() override { ++refreshes; }

    // The primitives of the last frame of a kind and colour.
    std::vector<GraphPrimitive> last(GraphPrimitive::Kind kind, qint32 color) const {
        std::vector<GraphPrimitive> out;
        for (const GraphPrimitive& p : frames.back().primitives) {
            if (p.kind == kind && p.color == color)
                out.push_back(p);
        }
        return out;
    }

    bool user = true;
    bool shown = true;
    qint64 nowMs = 0; // the clock that times a hidden graph's steps
    float width, height;
    GraphControl* control = nullptr;
    QStringList changed;
    std::vector<int> widthSets;
    std::vector<GraphFrame> frames;
    std::vector<GraphDamage> damages;
    int refreshes = 0;
};

// The number of the error a call raises, 0 when it raises none.
inline int errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const WtError& e) {
        return e.number();
    }
    return 0;
}
