#include "usage/UsageHour.h"

namespace {

// Floor division: instants before 1970 are negative.
qint64 floorTo(qint64 value, qint64 step) {
    const qint64 q = value / step;
    return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

} // namespace

qint64 UsageHour::startOf(qint64 ms, int offsetSeconds) {
    const qint64 offset = qint64(offsetSeconds) * 1000;
    return floorTo(ms + offset, HourMs) - offset;
}

qint64 UsageHour::startOf(const QDateTime& local) {
    return startOf(local.toMSecsSinceEpoch(), local.offsetFromUtc());
}

QDateTime UsageHour::local(qint64 hourMs, const QTimeZone& zone) {
    return QDateTime::fromMSecsSinceEpoch(hourMs, zone);
}

QList<qint64> UsageHour::lastHours(qint64 nowMs, int count, const QTimeZone& zone) {
    QList<qint64> hours;
    qint64 at = nowMs;
    for (int i = 0; i < count; ++i) {
        // The hour before is the one that holds the last millisecond before this one: its
        // offset may differ (the clock changed in between).
        const qint64 start = startOf(at, local(at, zone).offsetFromUtc());
        hours.append(start);
        at = start - 1;
    }
    return hours;
}

QList<qint64> UsageHour::hoursOf(QDate day, const QTimeZone& zone) {
    // From the last hour that starts before the next day's midnight back to this day's first.
    QDateTime next(day.addDays(1), QTime(0, 0), zone);
    QList<qint64> hours;
    qint64 at = next.toMSecsSinceEpoch() - 1;
    for (;;) {
        const qint64 start = startOf(at, local(at, zone).offsetFromUtc());
        if (local(start, zone).date() != day)
            break;
        hours.prepend(start);
        at = start - 1;
    }
    return hours;
}
