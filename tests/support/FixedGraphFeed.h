#pragma once

#include "graph/GraphFeed.h"

// A graph 200 pixels wide that takes the tick's values and keeps none: for measuring the tick.
class FixedGraphFeed : public GraphFeed {
public:
    double graphWidthPixels() const override { return 200; }
    void setValue2(double) override {}
    void setValue1(double) override {}
    void setMax(qint32) override {}
    void setGridSize(qint16) override {}
};
