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

} // namespace

QString FormatAmount(double value, bool shortForm, const TextWidthTwips& textWidthTwips,
                     const QLocale& locale) {
    QString unit;
    QString text = numberText(value * 1024, locale, unit);
    if (!shortForm && textWidthTwips) {
        // Stops too when a space adds no width, so a broken measure cannot loop.
        double width = textWidthTwips(text);
        while (width < PaddedWidthTwips) {
            text.prepend(QLatin1Char(' '));
            const double wider = textWidthTwips(text);
            if (!(wider > width))
                break;
            width = wider;
        }
    }
    return text + QLatin1Char(' ') + unit;
}
