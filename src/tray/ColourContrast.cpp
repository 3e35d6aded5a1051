/*
 * Turns each colour into a luminance and compares the two, ignoring alpha.
 */
#include "tray/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor& c) {
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double ColourContrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // Taking max and min makes argument order irrelevant; white and black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
