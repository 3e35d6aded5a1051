#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QtGlobal>

// The bytes one adapter moved in one local clock hour. An hour is named by the instant it
// starts (UTC milliseconds), not by its clock time: on a day that sets the clock back, the two
// hours that read 02:00 are two hours, and on a day that sets it forward one hour never starts.
struct UsageHourRow {
    QString adapter;
    qint64 hourMs = 0;
    qint64 download = 0;
    qint64 upload = 0;

    bool operator==(const UsageHourRow&) const = default;
};

using UsageHourRows = QList<UsageHourRow>;

// Local clock hours as instants.
class UsageHour {
public:
    static constexpr qint64 HourMs = 3'600'000;
    // How long the history keeps hours: two days, so that yesterday's evening is still there.
    static constexpr int Kept = 48;

    // The start of the local hour that holds the instant `ms`, where the clock stands
    // `offsetSeconds` from UTC (zones half an hour off UTC start their hours at :30 UTC).
    static qint64 startOf(qint64 ms, int offsetSeconds);
    // The same for a time that knows its own offset.
    static qint64 startOf(const QDateTime& local);
    // The local hours of a day: 24, or 23 and 25 on the days the clock changes.
    static QList<qint64> hoursOf(QDate day, const QTimeZone& zone);
    // The `count` hours up to and including the one that holds `nowMs`, newest first.
    static QList<qint64> lastHours(qint64 nowMs, int count, const QTimeZone& zone);
    // The hour's start as the clock in `zone` shows it.
    static QDateTime local(qint64 hourMs, const QTimeZone& zone);
};
