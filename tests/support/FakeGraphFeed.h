/*
 * Keeps what each setter receives in a list of its own, in call order, so a test can check the
 * values and how often they came.
 */
#pragma once

#include "graph/GraphFeed.h"

#include <QList>

// Records what the tick sets on the graph.
class FakeGraphFeed : public GraphFeed {
public:
    double width = 200;
    QList<double> value1, value2;
    QList<qint32> max;
    QList<qint16> gridSize;

    double graphWidthPixels() const override { return width; }
    void setValue2(double value) override { value2.append(value); }
    void setValue1(double value) override { value1.append(value); }
    void setMax(qint32 value) override { max.append(value); }
    void setGridSize(qint16 value) override { gridSize.append(value); }
};
