#pragma once

#include <QLocale>
#include <QString>
#include <functional>

// Width of a text in twips, measured in the download strip's font.
using TextWidthTwips = std::function<double(const QString&)>;

// An amount in KB (1 KB = 1024 bytes) as text with a unit in powers of 1024: whole bytes with
// the locale's thousands separator below 1 KB, else two decimals. The unit is chosen before
// rounding; halves round away from zero. Unless shortForm, the number is padded on the left to
// 630 twips so that the numbers of a strip line up.
QString FormatAmount(double value, bool shortForm, const TextWidthTwips& textWidthTwips,
                     const QLocale& locale = QLocale());

// What the short text of an amount or a rate shows: its unit and its rounded number. Equal for
// two values exactly when their texts (in one locale) are equal, and far cheaper to make, so a
// tick can leave a text that would not change as it is.
struct ShownValue {
    const char* unit = nullptr;
    double number = 0;
    bool operator==(const ShownValue&) const = default;
};
ShownValue AmountShown(double value);
ShownValue BitRateShown(double kbPerSecond);

// A rate given in KB per second as bits per second, "/s" included, with decimal units (bit/s,
// kbit/s, Mbit/s, Gbit/s; 1 kbit = 1000 bit) and the same rounding and padding as the amounts.
QString FormatBitRate(double kbPerSecond, bool shortForm, const TextWidthTwips& textWidthTwips,
                      const QLocale& locale = QLocale());
