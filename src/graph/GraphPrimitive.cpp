/*
 * Answers how far a drawing call reaches sideways and whether two calls are the same; lines count
 * two points, so whatever their p[2] holds has no say.
 */
#include "graph/GraphPrimitive.h"

#include <algorithm>

int GraphPrimitive::minX() const {
    const int m = std::min(p[0].x(), p[1].x());
    return kind == Triangle ? std::min(m, p[2].x()) : m;
}

int GraphPrimitive::maxX() const {
    const int m = std::max(p[0].x(), p[1].x());
    return kind == Triangle ? std::max(m, p[2].x()) : m;
}

bool GraphPrimitive::operator==(const GraphPrimitive& other) const {
    const int points = kind == Triangle ? 3 : 2;
    return kind == other.kind && color == other.color && std::equal(p, p + points, other.p);
}
