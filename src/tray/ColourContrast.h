#pragma once

#include <QColor>

// The contrast ratio of two colours as the web's accessibility guidelines define it, from 1
// (the same) to 21 (black on white); text wants 4.5, large text and shapes 3.
double ColourContrast(const QColor& a, const QColor& b);
