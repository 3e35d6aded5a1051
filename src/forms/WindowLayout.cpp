#include "forms/WindowLayout.h"

#include "settings/SettingText.h"

int WindowLayout::fontSizeFor(double clientHeight) {
    const int n = int(SettingText::roundHalfEven(clientHeight / 500.0));
    return n < 8 ? 7 : n;
}

double WindowLayout::stripHeight(int reportedFontSize, int figures) {
    if (figures <= 0)
        return 0;
    return double(reportedFontSize) * 25 * (figures + 1) + 50;
}

WindowLayout::Result WindowLayout::compute(const Input& in, int reportedFontSize) {
    Result r;
    r.fontSize = fontSizeFor(in.clientHeight);
    const double inHeight = stripHeight(reportedFontSize, in.inFigures);
    const double outHeight = stripHeight(reportedFontSize, in.outFigures);
    const double statusHeight = 0;

    double graphHeight =
        in.graphVisible ? in.clientHeight - (inHeight + outHeight + statusHeight) : 0;
    // A window too small for the strips: the graph refuses a negative height and keeps its own.
    if (graphHeight < 0)
        graphHeight = in.currentGraphHeight;
    const double h = graphHeight;
    r.graph = QRectF(0, 10, in.clientWidth, graphHeight);
    // The strips overlap by 20 twips, so the download strip ends at the bottom edge.
    r.picOut = QRectF(0, h + 20, in.clientWidth, outHeight);
    r.picIn = QRectF(0, h + outHeight, in.clientWidth, inHeight);
    r.picStatus = QRectF(0, h + inHeight + outHeight, in.clientWidth, statusHeight);
    return r;
}
