#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>

class QPainter;

// The tray icon that shows the rates: the download text over the upload text, each on a strip
// of its own back colour, drawn at every size a tray asks for, so that no tray scales it.
class TrayRateImage {
public:
    struct Line {
        QString text;
        QColor ink;
        QColor back;
        bool operator==(const Line&) const = default;
    };

    // The sizes trays ask for (XEmbed trays from 16 to 24, StatusNotifier hosts 22 to 48), and
    // those at 2x and 3x; a square of each is drawn.
    static const QList<int>& traySizes();
    static const QList<int>& pixelSizes();

    TrayRateImage();

    // Each size is drawn when a tray asks for it.
    QIcon icon(const Line& down, const Line& up) const;
    // Opaque (RGB32) when both back colours are, which is what the strips' colours are.
    QImage image(const Line& down, const Line& up, int pixels) const;
    // Draws into square without clipping, so that a glyph that would be cut shows outside.
    void paint(QPainter& painter, const QRect& square, const Line& down, const Line& up) const;

    // The strip of the upper (download) or lower (upload) line.
    static QRect strip(const QRect& square, bool upper);
    // The ink a line is drawn in: its own, unless that is too close to its back colour to read,
    // then black or white, whichever stands out more.
    static QColor readableInk(const QColor& ink, const QColor& back);
    static constexpr double MinContrast = 3.0;
    // Icons smaller than this draw their texts in PixelGlyphs.
    static constexpr int PixelGlyphsBelow = 40;
    // The screen pixels of one glyph pixel at that size.
    static QSize glyphCell(int pixels);

private:
    // The font of one size, and where its digits' ink sits above the baseline.
    struct Fit {
        QFont font;
        int inkTop = 0; // from the baseline, negative upwards
        int inkHeight = 0;
    };
    static Fit measure(int pixels);
    const Fit& fit(int pixels) const;
    void paintLine(QPainter& painter, const QRect& strip, const Line& line, int pixels) const;
    // One line's strip at one size, drawn once: a steady rate's texts come back tick after tick.
    QImage stripImage(const Line& line, int pixels, bool upper) const;

    // The measured fonts and the drawn strips, filled as sizes and texts are asked for, and
    // shared by the copies that each icon keeps.
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
