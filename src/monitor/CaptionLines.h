#pragma once

#include "monitor/FormatAmount.h"
#include "monitor/TickFigures.h"

#include <QList>
#include <QString>

struct AppSettings;

// The texts of one caption strip: its header and the lines whose flags are on.
class CaptionLines {
public:
    enum class Direction { Out, In };
    struct Line {
        QString label;
        QString value;
        friend bool operator==(const Line&, const Line&) = default;
    };

    static QString header(Direction direction);
    // Current, maximum, average and total, in that order, padded with the given measure.
    static QList<Line> lines(Direction direction, const TickFigures& figures,
                             const AppSettings& settings, const TextWidthTwips& widthTwips);
};
