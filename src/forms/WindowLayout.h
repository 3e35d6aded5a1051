#pragma once

#include <QRectF>

// The main window's layout in twips: the graph on top, the upload and download strips below,
// their heights from the figures shown and the strip font size from the client height.
class WindowLayout {
public:
    struct Input {
        double clientWidth = 0;  // W
        double clientHeight = 0; // C
        int inFigures = 0;       // figures shown on the download strip, 0 to 4
        int outFigures = 0;
        bool graphVisible = true;
        double currentGraphHeight = 0; // kept when the new one would be negative
    };
    struct Result {
        int fontSize = 0;
        QRectF graph, picOut, picIn, picStatus;
    };

    // n = C / 500 rounded, halves to even; below 8 it is 7.
    static int fontSizeFor(double clientHeight);
    // f × 25 × (figures + the header) + 50, or 0 without figures.
    static double stripHeight(int reportedFontSize, int figures);
    // reportedFontSize: what the strip's font reports after fontSizeFor was asked of it.
    static Result compute(const Input& in, int reportedFontSize);
};
