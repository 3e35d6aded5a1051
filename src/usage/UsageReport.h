#pragma once

#include "usage/UsageRow.h"
#include "usage/UsageStore.h"

#include <QStringList>
#include <QTimeZone>

// One line of the Usage window: a day, or a month named by its first day.
struct UsageTotal {
    QDate date;
    qint64 download = 0;
    qint64 upload = 0;
    // Read on that day (in that month) at all: a day the meter never read is no zero.
    bool measured = true;
    // An hour's line: the instant it starts (UTC ms); date is its local day.
    qint64 startMs = 0;
    qint64 total() const { return download + upload; }
};

// The last 31 days and the last 12 calendar months (or as many as asked) of one adapter or of
// all, newest first, today and this month included; days and months without traffic read 0.
class UsageReport {
public:
    static constexpr int Days = 31;
    static constexpr int Months = 12;

    // adapter: empty for all adapters. Every day counts as measured.
    UsageReport(const UsageRows& rows, const QString& adapter, QDate today, int days = Days,
                int months = Months);
    // All adapters are the network cards only (a byte over a bridge, a tunnel or a veth also
    // crossed one); a day without a read and without bytes is not measured.
    UsageReport(const UsageHistory& history, const QString& adapter, QDate today, int days = Days,
                int months = Months);

    const QList<UsageTotal>& days() const { return m_days; }
    const QList<UsageTotal>& months() const { return m_months; }

    // The `count` local hours up to the one that holds nowMs, newest first, of one adapter or
    // of every network card; an hour in which the counters were never read is not measured.
    static QList<UsageTotal> hours(const UsageHistory& history, const QString& adapter,
                                   qint64 nowMs, int count, const QTimeZone& zone);
    // The earliest day a report for today reads.
    static QDate firstDayNeeded(QDate today);
    // The adapters the rows name, sorted.
    static QStringList adapters(const UsageRows& rows);
    // The rows of one adapter (all when adapter is empty).
    static UsageRows only(const UsageRows& rows, const QString& adapter);
    // The rows of one adapter, or of every network card when adapter is empty.
    static UsageRows counted(const UsageHistory& history, const QString& adapter);

private:
    QList<UsageTotal> m_days;
    QList<UsageTotal> m_months;
};
