#include "tray/TrayLabelText.h"

#include <array>
#include <cmath>

namespace {

// Bytes step by 1024 as the caption strips count them, bits by 1000 as lines are sold.
using UnitNames = std::array<const char*, 5>;
constexpr UnitNames ByteUnits{"B/s", "KB/s", "MB/s", "GB/s", "TB/s"};
constexpr UnitNames BitUnits{"bit/s", "kbit/s", "Mbit/s", "Gbit/s", "Tbit/s"};

QString rateText(double kbPerSecond, bool useBits, const QLocale& loc) {
    const UnitNames& names = useBits ? BitUnits : ByteUnits;
    const double step = useBits ? 1000 : 1024;
    double x = kbPerSecond * 1024 * (useBits ? 8 : 1);
    // !(x > 0) also catches NaN.
    if (!(x > 0))
        x = 0;
    const std::size_t last = names.size() - 1;
    for (std::size_t u = 0;; ++u) {
        const QString unit = QLatin1Char(' ') + QLatin1String(names[u]);
        // Whole bytes and bits: there is no fraction of one to show.
        if (u == 0 && std::round(x) < 1000)
            return loc.toString(qint64(std::round(x))) + unit;
        if (u > 0) {
            // Three significant figures: the decimals that the size of the number leaves.
            for (int decimals = 2; decimals >= 0; --decimals) {
                const double scale = std::pow(10.0, decimals);
                const double rounded = std::round(x * scale) / scale;
                if (rounded < std::pow(10.0, 3 - decimals))
                    return loc.toString(rounded, 'f', decimals) + unit;
            }
        }
        if (u == last)
            return loc.toString(999) + unit;
        x /= step;
    }
}

QString line(const QString& down, const QString& up) {
    return QStringLiteral("\u2193 %1 \u2191 %2").arg(down, up);
}

} // namespace

QString TrayLabelText(double downKbPerSecond, double upKbPerSecond, bool useBits,
                      const QLocale& locale) {
    QLocale loc = locale;
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    return line(rateText(downKbPerSecond, useBits, loc), rateText(upKbPerSecond, useBits, loc));
}

QString TrayLabelGuide(bool useBits, const QLocale& locale) {
    const QString widest = locale.toString(88.8, 'f', 1) + QLatin1Char(' ') +
                           QLatin1String(useBits ? BitUnits[2] : ByteUnits[2]);
    return line(widest, widest);
}
