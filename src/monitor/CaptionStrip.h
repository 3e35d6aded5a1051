#pragma once

#include "monitor/CaptionLines.h"
#include "monitor/TextRuns.h"
#include "platform/PictureDiff.h"
#include "platform/PictureOutput.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QWidget>
#include <memory>
#include <optional>

// A caption strip (upload or download): a bold header extended with "-" to the strip's width,
// then one line per figure with the label at column 1 and the value at print column 13 (or past
// the longest label where a translation is longer). Its text is also its accessible name and
// description, for screen readers.
class CaptionStrip : public QWidget {
    Q_OBJECT
public:
    explicit CaptionStrip(CaptionLines::Direction direction, QWidget* parent = nullptr);

    // Rewrites the strip with these lines.
    void write(const QList<CaptionLines::Line>& lines);
    // Writes the strip's own figures; values are padded with padStrip's font (the download
    // strip's).
    void write(const TickFigures& figures, const AppSettings& settings,
               const CaptionStrip& padStrip);

    void setColors(const QColor& text, const QColor& back);
    // Width of a text in this strip's font, in twips.
    double textWidthTwips(const QString& text) const;

    // Where the window system keeps a copy of the strip, a tick sends it the changed values'
    // pixels; the factory is asked when the strip is first shown.
    void setOutputFactory(PictureOutput::Factory factory) {
        m_output.setFactory(std::move(factory));
    }
    bool drawsThroughWindowSystem() const { return m_output.active(); }

    QString header() const { return m_header; }
    const QList<CaptionLines::Line>& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void composeHeader();
    void updateAccessibleText();
    // Text that stays from tick to tick (the header, the labels) laid out once for painting,
    // with its advance in the plain font.
    struct Laid {
        QStaticText text;
        double advance = 0;
    };
    const Laid& laidOut(const QString& text);

    // What painting needs of the fonts, kept until the font changes.
    struct Fonts {
        QFont plain, bold;
        QFontMetricsF plainMetrics, boldMetrics;
        // How far a glyph's ink may reach before its origin and past its advance.
        double inkBefore, inkAfter;
        double lineHeight, ascent; // of the plain font, asked on every tick
    };
    const Fonts& fonts();
    // The figures' glyphs in the plain font, kept until the font changes; shared with the strip
    // that pads the values when its font is the same, so that each pair of glyphs is learnt once.
    const TextRuns& runs() const;
    const std::shared_ptr<const TextRuns>& sharedRuns() const;
    // Paints what stays from tick to tick (background, header, labels) once, and finds where
    // each value goes; a tick then paints only the values that changed.
    void paintBackdrop(qreal pixelRatio);
    // Where the values start: print column 13, or past the longest label of the language.
    double valueColumn();
    void paintValues(QPainter& painter, const QRegion& area);
    // Repaints the area: through Qt, or on the strip's face and its window-system copy.
    void repaint(const QRegion& area);
    void redrawFace(QRegion area);
    // Paints the area of the face (all of it when its backdrop changed) and says what it painted.
    QRegion paintFace(QRegion area);
    // Whether the next paintFace() paints the whole face.
    bool faceStale() const;
    // A view of part of the face, without a copy.
    QImage faceView(const QRect& area) const;

    struct Placed {
        QPointF value; // top left of the value's text
    };
    // The pixels a value's text may touch at a line's place.
    QRect inkArea(const Placed& place, const QString& text);

    CaptionLines::Direction m_direction;
    QString m_header;
    QList<CaptionLines::Line> m_lines;
    int m_headerWidth = -1; // the width the header was extended for
    std::optional<Fonts> m_fonts;
    mutable std::shared_ptr<const TextRuns> m_runs;
    QHash<QString, Laid> m_laidOut;
    QImage m_backdrop;
    bool m_backdropStale = true;
    QList<Placed> m_placed; // one per line, from the last backdrop
    QImage m_face;          // the whole strip as shown, with a window-system copy
    PictureDiff m_faceDiff; // the face where a tick repaints, as the copy has it
    PictureOutput m_output; // after the face it shows
};
