#pragma once

#include "monitor/FormatAmount.h"
#include "monitor/TickFigures.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct AppSettings;

// The texts of one caption strip: its header and the lines whose flags are on.
class CaptionLines {
    Q_DECLARE_TR_FUNCTIONS(CaptionLines)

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
    // Every label a figure line may have, so that the values' column can clear the longest.
    static QStringList labels();
};
