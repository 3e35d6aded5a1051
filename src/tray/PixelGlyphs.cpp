/*
 * Looks characters up in a table of small bitmaps, which serves to tell whether a text can be
 * drawn, to measure it and to paint it as filled blocks. Measuring counts in glyph pixels while
 * painting multiplies by the cell size, so a caller placing text scales the width itself. Both
 * skip characters without a glyph, leaving no gap, so only covers() reveals one.
 */
#include "tray/PixelGlyphs.h"

#include <QPainter>
#include <cstring>

namespace {

struct Glyph {
    char c;
    // Five rows from the top, 'X' set.
    const char* rows[PixelGlyphs::Height];
};

// The comma's tail would need a sixth row; it reads as a point one pixel lower would not.
constexpr Glyph Glyphs[] = {
    {'0', {"XXX", "X.X", "X.X", "X.X", "XXX"}}, {'1', {".X.", "XX.", ".X.", ".X.", "XXX"}},
    {'2', {"XXX", "..X", "XXX", "X..", "XXX"}}, {'3', {"XXX", "..X", ".XX", "..X", "XXX"}},
    {'4', {"X.X", "X.X", "XXX", "..X", "..X"}}, {'5', {"XXX", "X..", "XXX", "..X", "XXX"}},
    {'6', {"XXX", "X..", "XXX", "X.X", "XXX"}}, {'7', {"XXX", "..X", "..X", ".X.", ".X."}},
    {'8', {"XXX", "X.X", "XXX", "X.X", "XXX"}}, {'9', {"XXX", "X.X", "XXX", "..X", "XXX"}},
    {'.', {".", ".", ".", ".", "X"}},           {',', {".", ".", ".", "X", "X"}},
    {'B', {"XX.", "X.X", "XX.", "X.X", "XX."}}, {'K', {"X.X", "X.X", "XX.", "X.X", "X.X"}},
    {'M', {"X.X", "XXX", "XXX", "X.X", "X.X"}}, {'G', {".XX", "X..", "X.X", "X.X", ".XX"}},
    {'T', {"XXX", ".X.", ".X.", ".X.", ".X."}}, {'b', {"X..", "X..", "XXX", "X.X", "XXX"}},
    {'k', {"X..", "X.X", "XX.", "X.X", "X.X"}},
};

// The match is exact in letter case: 'k' and 'K' have shapes of their own.
const Glyph* glyph(QChar c) {
    for (const Glyph& g : Glyphs)
        if (QLatin1Char(g.c) == c)
            return &g;
    return nullptr;
}

// The top row stands for all five, so a glyph's rows must be equally long.
int glyphWidth(const Glyph& g) {
    return int(std::strlen(g.rows[0]));
}

} // namespace

bool PixelGlyphs::covers(const QString& text) {
    for (QChar c : text)
        if (!glyph(c))
            return false;
    return true;
}

int PixelGlyphs::width(const QString& text) {
    int w = 0;
    for (QChar c : text)
        if (const Glyph* g = glyph(c))
            w += glyphWidth(*g) + 1;
    // Drops the space after the last letter: "1.5" is 4 + 2 + 4 - 1 = 9. An empty text would give
    // -1 and is held at 0.
    return std::max(0, w - 1);
}

void PixelGlyphs::draw(QPainter& p, QPoint topLeft, const QString& text, QSize cell) {
    const QColor ink = p.pen().color();
    int x = topLeft.x();
    for (QChar c : text) {
        const Glyph* g = glyph(c);
        if (!g)
            continue;
        for (int row = 0; row < Height; ++row)
            for (int col = 0; g->rows[row][col]; ++col)
                if (g->rows[row][col] == 'X')
                    p.fillRect(x + col * cell.width(), topLeft.y() + row * cell.height(),
                               cell.width(), cell.height(), ink);
        x += (glyphWidth(*g) + 1) * cell.width();
    }
}
