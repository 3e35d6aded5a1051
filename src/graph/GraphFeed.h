#pragma once

#include <QtGlobal>

// What the tick needs of the graph: its width and the four values it sets on every tick.
class GraphFeed {
public:
    virtual ~GraphFeed() = default;
    virtual double graphWidthPixels() const = 0;
    virtual void setValue2(double value) = 0; // download
    virtual void setValue1(double value) = 0; // upload
    virtual void setMax(qint32 value) = 0;
    virtual void setGridSize(qint16 value) = 0;
};
