#pragma once

#include <QString>
#include <optional>

// Conversions between stored texts and field values.
class SettingText {
public:
    // Any numeric text, rounded to nearest with halves to even; nothing when the text is not a
    // number or the result does not fit 32 bits.
    static std::optional<qint32> toInt32(const QString& text);
    // "True"/"False" in any letter case, or a number (non-zero is true).
    static std::optional<bool> toBool(const QString& text);
    static QString fromBool(bool value);
    static QString fromInt(qint64 value);
    // Geometry is single precision: a whole number has no fraction part.
    static QString fromSingle(float value);
    // Rounds to nearest, halves to even; the caller checks the range.
    static double roundHalfEven(double value);
};
