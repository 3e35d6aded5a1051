#include "monitor/CaptionLines.h"

#include "settings/AppSettings.h"

QString CaptionLines::header(Direction direction) {
    return direction == Direction::Out ? QStringLiteral(" Upload-(out)")
                                       : QStringLiteral(" Download-(in)");
}

QList<CaptionLines::Line> CaptionLines::lines(Direction direction, const TickFigures& f,
                                              const AppSettings& s,
                                              const TextWidthTwips& widthTwips) {
    const bool out = direction == Direction::Out;
    const auto rate = [&](float kb) {
        return s.UseBits ? FormatBitRate(kb, false, widthTwips)
                         : FormatAmount(kb, false, widthTwips) + "/s";
    };
    QList<Line> result;
    if (out ? s.ShowCurrOut : s.ShowCurrIn)
        result.append({QStringLiteral(" Current"), rate(out ? f.RateOut : f.RateIn)});
    if (out ? s.ShowMaxOut : s.ShowMaxIn)
        result.append({QStringLiteral(" Maximum"), rate(out ? f.MaxOut : f.MaxIn)});
    if (out ? s.ShowAvrOut : s.ShowAvrIn)
        result.append({QStringLiteral(" Average"), rate(out ? f.AvgOut : f.AvgIn)});
    if (out ? s.ShowTotOut : s.ShowTotIn)
        result.append(
            {f.UseWindowsTotals ? QStringLiteral(" Total(Win)") : QStringLiteral(" Total"),
             FormatAmount(double(out ? f.PrevOut : f.PrevIn) / 1024, false, widthTwips)});
    return result;
}
