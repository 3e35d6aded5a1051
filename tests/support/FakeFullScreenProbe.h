#pragma once

#include "platform/FullScreenProbe.h"

#include <QList>
#include <QRect>

// A screen where a test says which area a full-screen program covers.
class FakeFullScreenProbe : public FullScreenProbe {
public:
    QRect covered; // empty: nothing is full screen
    mutable QList<QPoint> asked;

    bool fullScreenAt(QPoint p) const override {
        asked.append(p);
        return covered.contains(p);
    }
};
