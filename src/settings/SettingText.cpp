/*
 * Reads stored texts leniently and writes values in one fixed form. An empty result means the text
 * did not convert, which keeps it apart from a genuine 0 or False.
 */
#include "settings/SettingText.h"

#include <QLocale>
#include <cfenv>
#include <cmath>

double SettingText::roundHalfEven(double value) {
    // nearbyint() follows the thread's rounding mode, so that is set and then put back: 2.5 gives
    // 2, 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(mode);
    return r;
}

static std::optional<double> toNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The C locale goes first, so "1.5" reads the same for every user.
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        v = QLocale().toDouble(t, &ok); // the user's own decimal separator
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<qint32> SettingText::toInt32(const QString& text) {
    const std::optional<double> v = toNumber(text);
    if (!v)
        return std::nullopt;
    const double r = roundHalfEven(*v);
    // Checked after rounding: 2147483647.4 still fits, 2147483647.5 rounds up and is refused.
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return qint32(r);
}

std::optional<bool> SettingText::toBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> v = toNumber(t);
    if (!v)
        return std::nullopt;
    // Not rounded first, so 0.4 is true although toInt32() makes it 0.
    return *v != 0.0;
}

QString SettingText::fromBool(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString SettingText::fromInt(qint64 value) {
    return QString::number(value);
}

QString SettingText::fromSingle(float value) {
    // Shortest text that reads back as the same single-precision value.
    return QString::number(double(value), 'g', 9);
}
