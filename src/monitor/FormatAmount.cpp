#include "monitor/FormatAmount.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double PaddedWidthTwips = 630;

struct UnitRow {
    double below;
    double divisor;
    const char* unit;
};

constexpr double Beyond = std::numeric_limits<double>::infinity();

// The units of one scale: whole units below the first row's divisor, then the first row the
// amount is below.
struct Scale {
    const char* wholeUnit;
    std::vector<UnitRow> rows;
};

const Scale& bytes() {
    static const Scale scale{"Bytes",
                             {{1048576.0, 1024.0, "KB"},
                              {1073741824.0, 1048576.0, "MB"},
                              {1099511627776.0, 1073741824.0, "GB"},
                              {Beyond, 1099511627776.0, "TB"}}};
    return scale;
}

// Line speeds are sold in powers of 1000.
const Scale& bits() {
    static const Scale scale{"bit/s",
                             {{1e6, 1e3, "kbit/s"}, {1e9, 1e6, "Mbit/s"}, {Beyond, 1e9, "Gbit/s"}}};
    return scale;
}

ShownValue shown(double amount, const Scale& scale) {
    if (amount < scale.rows.front().divisor || std::isnan(amount)) {
        const double whole = std::isfinite(amount) ? std::round(amount) : 0.0;
        return {scale.wholeUnit, std::max(whole, -9.2e18)};
    }
    const UnitRow* row = &scale.rows.back();
    for (const UnitRow& r : scale.rows)
        if (amount < r.below) {
            row = &r;
            break;
        }
    // std::round takes halves away from zero; the unit was fixed before.
    return {row->unit, std::round(amount / row->divisor * 100) / 100};
}

QString numberText(const ShownValue& value, const Scale& scale, const QLocale& locale) {
    QLocale loc = locale;
    if (value.unit == scale.wholeUnit) {
        loc.setNumberOptions(loc.numberOptions() & ~QLocale::OmitGroupSeparator);
        return loc.toString(qint64(value.number));
    }
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    return loc.toString(value.number, 'f', 2);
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

QString formatted(double amount, const Scale& scale, bool shortForm,
                  const TextWidthTwips& textWidthTwips, const QLocale& locale) {
    const ShownValue value = shown(amount, scale);
    QString text = numberText(value, scale, locale);
    if (!shortForm && textWidthTwips)
        text = padded(text, textWidthTwips);
    return text + QLatin1Char(' ') + QLatin1String(value.unit);
}

} // namespace

QString FormatAmount(double value, bool shortForm, const TextWidthTwips& textWidthTwips,
                     const QLocale& locale) {
    return formatted(value * 1024, bytes(), shortForm, textWidthTwips, locale);
}

QString FormatBitRate(double kbPerSecond, bool shortForm, const TextWidthTwips& textWidthTwips,
                      const QLocale& locale) {
    return formatted(kbPerSecond * 1024 * 8, bits(), shortForm, textWidthTwips, locale);
}

ShownValue AmountShown(double value) {
    return shown(value * 1024, bytes());
}

ShownValue BitRateShown(double kbPerSecond) {
    return shown(kbPerSecond * 1024 * 8, bits());
}
