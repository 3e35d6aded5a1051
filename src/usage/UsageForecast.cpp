/*
 * Projects a period's traffic from a daily pace. The bytes come from the rows UsageReport::counted
 * gives for the adapter, the measured days from the whole history, so days on which this adapter
 * stood idle still lower its pace. Their quotient is then applied to the time left.
 */
#include "usage/UsageForecast.h"

#include "usage/UsageReport.h"

#include <cmath>

std::optional<UsageForecast> UsageForecast::of(const UsageHistory& history, const QString& adapter,
                                               QDate from, QDate until, const QDateTime& now) {
    const QDate today = now.date();
    if (!from.isValid() || !until.isValid() || today < from || today >= until)
        return std::nullopt;
    qint64 download = 0, upload = 0;
    for (const UsageRow& r : UsageReport::counted(history, adapter))
        if (r.day >= from && r.day <= today) {
            download += r.download;
            upload += r.upload;
        }
    // A day with rows of any adapter was read, as in the report.
    QSet<QDate> measured = history.measured;
    for (const UsageRow& r : history.rows)
        measured.insert(r.day);
    int pastDays = 0;
    for (const QDate& d : std::as_const(measured))
        if (d >= from && d < today)
            ++pastDays;
    // Today's length is taken between two local midnights, because a clock change can make it 23
    // or 25 hours.
    const QDateTime midnight(today, QTime(0, 0), now.timeZone());
    const QDateTime nextMidnight(today.addDays(1), QTime(0, 0), now.timeZone());
    const double dayMs = double(midnight.msecsTo(nextMidnight));
    const double todayPart =
        dayMs > 0 ? std::clamp(double(midnight.msecsTo(now)) / dayMs, 0.0, 1.0) : 0.0;
    const bool todayMeasured = measured.contains(today);
    const double days = pastDays + (todayMeasured ? todayPart : 0.0);
    if (days < LeastDays)
        return std::nullopt;
    // What is left of today and the days after it, at the pace of the measured days.
    const QDateTime end(until, QTime(0, 0), now.timeZone());
    const double left = std::max(0.0, double(now.msecsTo(end)) / 86'400'000.0);
    UsageForecast f;
    // With 21 GB over 10 past days and half of today, the pace is 2 GB a day; 19.5 days left add
    // 39 GB, which gives 60 GB.
    f.download = download + std::llround(double(download) / days * left);
    f.upload = upload + std::llround(double(upload) / days * left);
    f.daysMeasured = pastDays + (todayMeasured ? 1 : 0);
    return f;
}
