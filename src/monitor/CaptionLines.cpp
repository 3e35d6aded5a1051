/*
 * Turns one tick's figures and the show flags into the label and value texts that CaptionStrip
 * compares with its last ones and paints, keeping no state between calls.
 */
#include "monitor/CaptionLines.h"

#include "settings/AppSettings.h"

namespace {

// The texts are drawn one space in from the strip's edge.
QString indented(const QString& text) {
    return QLatin1Char(' ') + text;
}

} // namespace

QString CaptionLines::header(Direction direction) {
    return indented(direction == Direction::Out ? tr("Upload-(out)") : tr("Download-(in)"));
}

// A label that lines() can produce but this list lacks could reach past the value column, and the
// strip would then drop its value to the next row.
QStringList CaptionLines::labels() {
    return {indented(tr("Current")), indented(tr("Maximum")), indented(tr("Average")),
            indented(tr("Total")), indented(tr("Total(Win)"))};
}

QList<CaptionLines::Line> CaptionLines::lines(Direction direction, const TickFigures& f,
                                              const AppSettings& s,
                                              const TextWidthTwips& widthTwips) {
    const bool out = direction == Direction::Out;
    // The "/s" is added here because totals go through FormatAmount too and must not carry it.
    const auto rate = [&](float kb) {
        return s.UseBits ? FormatBitRate(kb, false, widthTwips)
                         : FormatAmount(kb, false, widthTwips) + "/s";
    };
    QList<Line> result;
    if (out ? s.ShowCurrOut : s.ShowCurrIn)
        result.append({indented(tr("Current")), rate(out ? f.RateOut : f.RateIn)});
    if (out ? s.ShowMaxOut : s.ShowMaxIn)
        result.append({indented(tr("Maximum")), rate(out ? f.MaxOut : f.MaxIn)});
    if (out ? s.ShowAvrOut : s.ShowAvrIn)
        result.append({indented(tr("Average")), rate(out ? f.AvgOut : f.AvgIn)});
    // The total's label follows the tick's own flag, not the settings. Converting before dividing
    // keeps fractions: 1536 is passed on as 1.5.
    if (out ? s.ShowTotOut : s.ShowTotIn)
        result.append({f.UseWindowsTotals ? indented(tr("Total(Win)")) : indented(tr("Total")),
                       FormatAmount(double(out ? f.PrevOut : f.PrevIn) / 1024, false, widthTwips)});
    return result;
}
