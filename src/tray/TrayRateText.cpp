/*
 * Turns a rate into a short text by dividing it by the unit's step until its rounded value fits,
 * then adds the unit's letter.
 */
#include "tray/TrayRateText.h"

#include <cmath>
#include <iterator>

namespace {

struct Units {
    double step;
    const char* letters[5];
};

constexpr Units Bytes{1024, {"B", "K", "M", "G", "T"}};
constexpr Units Bits{1000, {"b", "k", "M", "G", "T"}};

} // namespace

QString TrayRateText(double kbPerSecond, bool useBits, const QLocale& locale) {
    const Units& units = useBits ? Bits : Bytes;
    // A KB is 1024 bytes here even when bits are shown, so 1 KB/s is 8192 bits and reads "8.2k".
    double x = kbPerSecond * 1024 * (useBits ? 8 : 1);
    // !(x > 0) also catches NaN.
    if (!(x > 0))
        x = 0;
    QLocale loc = locale;
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    const std::size_t last = std::size(units.letters) - 1;
    for (std::size_t u = 0;; ++u) {
        const QLatin1String letter(units.letters[u]);
        // Whole bytes and bits: there is no fraction of one to show.
        const double tenths = std::round(x * 10) / 10;
        // The rounded value decides, not x: 9.96 K rounds to 10.0 and so reads "10K", not "10.0K".
        if (u > 0 && tenths < 10)
            return loc.toString(tenths, 'f', 1) + letter;
        const double whole = std::round(x);
        if (whole < 1000)
            return loc.toString(qint64(whole)) + letter;
        if (u == last)
            return loc.toString(999) + letter;
        x /= units.step;
    }
}
