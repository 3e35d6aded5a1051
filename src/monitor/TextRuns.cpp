/*
 * Adds up glyph advances learnt one character and one neighbouring pair at a time, so a text made
 * of known pieces needs no shaping. Measuring, drawing and the table test all go through walk(),
 * which asks glyph() for each character and pairAdds() for each pair. Those two shape on first
 * meeting and store refusals as well as successes. A refused text falls back to Qt's own measuring
 * or drawing. The tables fill inside const methods with no lock, so calls on a shared object must
 * not overlap.
 */
#include "monitor/TextRuns.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace {

// Characters that shaping takes one at a time, left to right: no marks, no right-to-left text,
// no bidirectional controls, no surrogate halves.
bool plainCharacter(QChar c) {
    if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Control ||
        c.category() == QChar::Other_Format)
        return false;
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
        return true;
    // Right-to-left letters and Arabic-Indic digits end here, as does U+2029, which passes the
    // category test above.
    default:
        return false;
    }
}

} // namespace

// The tables are never cleared, so another font needs another object.
TextRuns::TextRuns(const QFont& font)
    : m_font(font), m_metrics(font), m_raw(QRawFont::fromFont(font)) {}

TextRuns::Shaped TextRuns::shape(const QString& text) const {
    QTextLayout layout(text, m_font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Shaped shaped;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // The empty result has no glyphs, so both callers refuse it.
    if (runs.size() != 1)
        return shaped; // more than one face: never in the table
    shaped.font = runs.front().rawFont();
    shaped.indexes = runs.front().glyphIndexes();
    shaped.positions = runs.front().positions();
    return shaped;
}

std::optional<TextRuns::Glyph> TextRuns::shapeAlone(QChar c) const {
    if (!plainCharacter(c) || !m_raw.isValid())
        return std::nullopt;
    const Shaped alone = shape(QString(c));
    // Index 0 is the font's missing-glyph box.
    if (alone.indexes.size() != 1 || alone.font != m_raw || alone.indexes.front() == 0)
        return std::nullopt;
    return Glyph{alone.indexes.front(), m_metrics.horizontalAdvance(QString(c))};
}

bool TextRuns::shapePair(QChar a, QChar b) const {
    // Copies: a glyph looked up later may move the hash's entries.
    const Glyph* pa = glyph(a);
    const std::optional<Glyph> ga = pa ? std::optional<Glyph>(*pa) : std::nullopt;
    const Glyph* gb = glyph(b);
    if (!ga || !gb)
        return false;
    const QString pair = QString(a) + b;
    // The comparisons are exact: with advances 7.5 and 6.25 the second glyph must sit at 7.5 and
    // the pair must measure 13.75.
    const Shaped both = shape(pair);
    // Kerning moves the second glyph, a ligature or a contextual form changes the glyphs.
    return both.font == m_raw && both.indexes == QList<quint32>{ga->index, gb->index} &&
           both.positions.size() == 2 &&
           both.positions[1].x() - both.positions[0].x() == ga->advance &&
           m_metrics.horizontalAdvance(pair) == ga->advance + gb->advance;
}

// Null means refused. A pointer into the Latin-1 array stays good, but one into the hash lasts
// only until the next insertion.
const TextRuns::Glyph* TextRuns::glyph(QChar c) const {
    const char16_t u = c.unicode();
    if (u < m_latin1.size()) {
        if (m_latin1Known[u] == Unknown) {
            const std::optional<Glyph> g = shapeAlone(c);
            m_latin1Known[u] = g ? Yes : No;
            if (g)
                m_latin1[u] = *g;
        }
        return m_latin1Known[u] == Yes ? &m_latin1[u] : nullptr;
    }
    auto it = m_glyphs.constFind(u);
    if (it == m_glyphs.constEnd())
        it = m_glyphs.insert(u, shapeAlone(c));
    return it->has_value() ? &**it : nullptr;
}

bool TextRuns::pairAdds(QChar a, QChar b) const {
    if (a.unicode() < 128 && b.unicode() < 128) {
        // One row of 128 per first character: "12" is 49 * 128 + 50 = 6322, and the highest index
        // is 16383.
        Known& known = m_asciiPairs[a.unicode() * 128 + b.unicode()];
        if (known == Unknown)
            known = shapePair(a, b) ? Yes : No;
        return known == Yes;
    }
    // The first character fills the high half, so "ab" and "ba" get separate entries.
    const quint32 key = quint32(a.unicode()) << 16 | b.unicode();
    auto it = m_pairs.constFind(key);
    if (it == m_pairs.constEnd())
        it = m_pairs.insert(key, shapePair(a, b));
    return *it;
}

// After false, the width and lists may be partly filled and must be ignored.
bool TextRuns::walk(const QString& text, double& width, QList<quint32>* indexes,
                    QList<QPointF>* positions) const {
    if (text.isEmpty() || text.size() > 64)
        return false;
    // Advances are whole 64ths of a pixel, so their sum in a double is exact.
    width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph* found = glyph(text[i]);
        if (!found)
            return false;
        const Glyph g = *found;
        if (i > 0 && !pairAdds(text[i - 1], text[i]))
            return false;
        // Placed before its own advance is added: advances 7, 7, 4 give positions 0, 7, 14 and
        // width 18.
        if (indexes) {
            indexes->append(g.index);
            positions->append(QPointF(width, 0));
        }
        width += g.advance;
    }
    return true;
}

bool TextRuns::fromTable(const QString& text) const {
    double width = 0;
    return walk(text, width, nullptr, nullptr);
}

double TextRuns::width(const QString& text) const {
    double width = 0;
    return walk(text, width, nullptr, nullptr) ? width : m_metrics.horizontalAdvance(text);
}

void TextRuns::draw(QPainter& painter, const QPointF& origin, const QString& text) const {
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    double width = 0;
    // A scaled or rotated painter places glyphs its own way: shape and draw as usual there.
    if (painter.deviceTransform().type() > QTransform::TxTranslate ||
        !walk(text, width, &indexes, &positions)) {
        // Only this path changes the painter's font, and it leaves it changed.
        painter.setFont(m_font);
        painter.drawText(origin, text);
        return;
    }
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(origin, run);
}
