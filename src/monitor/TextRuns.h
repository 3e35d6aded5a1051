#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QPainter;

// Measures and draws the short texts a tick writes (figures and units) from a table of the
// font's shaped glyphs, so a tick does not shape every text again. A text goes this way only when
// each of its characters shapes alone to one glyph of the font itself and each pair of neighbours
// shapes to exactly those two glyphs at the sum of their advances (no kerning, no ligature, no
// fallback font); every other text is shaped as usual. Either way the result is the one
// QFontMetricsF::horizontalAdvance and QPainter::drawText give.
class TextRuns {
public:
    explicit TextRuns(const QFont& font);

    // The text's advance in pixels.
    double width(const QString& text) const;
    // Draws the text with its baseline starting at origin, in the painter's pen.
    void draw(QPainter& painter, const QPointF& origin, const QString& text) const;
    // Whether the text is measured and drawn from the table rather than shaped.
    bool fromTable(const QString& text) const;

private:
    struct Glyph {
        quint32 index = 0;
        double advance = 0;
    };
    struct Shaped {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    Shaped shape(const QString& text) const;
    std::optional<Glyph> shapeAlone(QChar c) const;
    bool shapePair(QChar a, QChar b) const;
    const Glyph* glyph(QChar c) const;
    bool pairAdds(QChar a, QChar b) const;
    // Goes through the text in the table: its width, and its glyphs and their places when asked.
    // false when the text is not in the table.
    bool walk(const QString& text, double& width, QList<quint32>* indexes,
              QList<QPointF>* positions) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    QRawFont m_raw; // the font's own face, which the table's glyphs come from
    // Figures are Latin-1 and their pairs ASCII, looked up in arrays; anything else in hashes.
    enum Known : qint8 { Unknown, No, Yes };
    mutable std::array<Known, 256> m_latin1Known{};
    mutable std::array<Glyph, 256> m_latin1{};
    mutable std::vector<Known> m_asciiPairs = std::vector<Known>(128 * 128, Unknown);
    mutable QHash<char16_t, std::optional<Glyph>> m_glyphs;
    mutable QHash<quint32, bool> m_pairs;
};
