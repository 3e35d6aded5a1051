#include "monitor/FormatAmount.h"

#include <cmath>

namespace {

constexpr double PaddedWidthTwips = 630;

QString numberText(double bytes, const QLocale& locale, QString& unit) {
    struct Row {
        double below;
        double divisor;
        const char* unit;
    };
    static constexpr Row rows[] = {{1048576.0, 1024.0, "KB"},
                                   {1073741824.0, 1048576.0, "MB"},
                                   {1099511627776.0, 1073741824.0, "GB"}};
    QLocale loc = locale;
    if (bytes < 1024 || std::isnan(bytes)) {
        unit = QStringLiteral("Bytes");
        loc.setNumberOptions(loc.numberOptions() & ~QLocale::OmitGroupSeparator);
        const double whole = std::isfinite(bytes) ? std::round(bytes) : 0.0;
        return loc.toString(qint64(std::max(whole, -9.2e18)));
    }
    double divisor = 1099511627776.0;
    unit = QStringLiteral("TB");
    for (const Row& r : rows)
        if (bytes < r.below) {
            divisor = r.divisor;
            unit = QLatin1String(r.unit);
            break;
        }
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    // std::round takes halves away from zero; the unit was fixed before.
    return loc.toString(std::round(bytes / divisor * 100) / 100, 'f', 2);
}

// The fewest leading spaces that make the text PaddedWidthTwips wide. Counted from one space's
// width and then checked, a handful of measures instead of one per space: measuring is the
// costly part of a tick's texts.
QString padded(const QString& text, const TextWidthTwips& measure) {
    const double width = measure(text);
    if (!(width < PaddedWidthTwips))
        return text;
    const auto spaces = [&](qsizetype n) { return QString(n, QLatin1Char(' ')) + text; };
    const double space = measure(spaces(1)) - width;
    // A space that adds no width would never get there.
    if (!(space > 0))
        return spaces(1);
    qsizetype n = std::max<qsizetype>(1, qsizetype(std::ceil((PaddedWidthTwips - width) / space)));
    for (int i = 0; i < 4 && n < 64 && measure(spaces(n)) < PaddedWidthTwips; ++i)
        ++n;
    for (int i = 0; i < 4 && n > 1 && !(measure(spaces(n - 1)) < PaddedWidthTwips); ++i)
        --n;
    return spaces(n);
}

} // namespace

QString FormatAmount(double value, bool shortForm, const TextWidthTwips& textWidthTwips,
                     const QLocale& locale) {
    QString unit;
    QString text = numberText(value * 1024, locale, unit);
    if (!shortForm && textWidthTwips)
        text = padded(text, textWidthTwips);
    return text + QLatin1Char(' ') + unit;
}
