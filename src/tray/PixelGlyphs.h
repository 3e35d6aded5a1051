#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

// Letters of 3 by 5 pixels for the rate texts of a 16-pixel icon, where an outline font's four
// characters blur into each other. Digits, the decimal point and comma, and the unit letters.
class PixelGlyphs {
public:
    static constexpr int Height = 5;
    // Whether every character of the text has a glyph here.
    static bool covers(const QString& text);
    // Width of the text in glyph pixels, one of space between letters.
    static int width(const QString& text);
    // Draws the text with its top left corner at topLeft, in the painter's pen colour, each
    // glyph pixel a block of cell screen pixels.
    static void draw(QPainter& painter, QPoint topLeft, const QString& text, QSize cell);
};
