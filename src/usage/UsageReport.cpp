/*
 * Sums usage rows into fixed lists of day, month and hour lines, newest first. The first
 * constructor lays out zeroed lines and then finds each row's line by its distance from today, so
 * the rows may come in any order. The constructor that takes a history narrows the rows with
 * counted(), delegates to the first one and then sets the measured flags from the whole history.
 * hours() works apart from both, on the hour rows.
 */
#include "usage/UsageReport.h"

#include <set>

namespace {

// Puts months on one running scale, so that a difference is a distance even across a year's end:
// December 2024 is 24299 and January 2025 is 24300.
int monthNumber(QDate d) {
    return d.year() * 12 + d.month() - 1;
}

} // namespace

UsageReport::UsageReport(const UsageRows& rows, const QString& adapter, QDate today, int days,
                         int months) {
    // Stepping back from the first keeps each line named by a first day; addMonths() from a 31st
    // would land on a shorter month's last day.
    const QDate thisMonth(today.year(), today.month(), 1);
    for (int i = 0; i < days; ++i)
        m_days.append({today.addDays(-i)});
    for (int i = 0; i < months; ++i)
        m_months.append({thisMonth.addMonths(-i)});
    for (const UsageRow& r : rows) {
        if (!adapter.isEmpty() && r.adapter != adapter)
            continue;
        // Days after today (the clock was set back since) stay in the file and the export.
        const qint64 day = r.day.daysTo(today);
        // The distance is the index: today is 0, yesterday 1. Days and months are tested apart, so
        // a row 40 days old misses 31 day lines but still adds to its month.
        if (day >= 0 && day < days) {
            m_days[day].download += r.download;
            m_days[day].upload += r.upload;
        }
        const int month = monthNumber(today) - monthNumber(r.day);
        if (month >= 0 && month < months) {
            m_months[month].download += r.download;
            m_months[month].upload += r.upload;
        }
    }
}

UsageReport::UsageReport(const UsageHistory& history, const QString& adapter, QDate today, int days,
                         int months)
    : UsageReport(counted(history, adapter), adapter, today, days, months) {
    // Taken from the unfiltered rows: a day on which only another adapter moved bytes was still
    // read, so this adapter's zero is a real one.
    QSet<QDate> measured = history.measured;
    for (const UsageRow& r : history.rows)
        measured.insert(r.day);
    QSet<int> measuredMonths;
    for (const QDate& d : std::as_const(measured))
        measuredMonths.insert(monthNumber(d));
    for (UsageTotal& d : m_days)
        d.measured = measured.contains(d.date);
    for (UsageTotal& m : m_months)
        m.measured = measuredMonths.contains(monthNumber(m.date));
}

UsageRows UsageReport::counted(const UsageHistory& history, const QString& adapter) {
    if (!adapter.isEmpty())
        return only(history.rows, adapter);
    UsageRows cards;
    for (const UsageRow& r : history.rows)
        if (!history.virtualAdapters.contains(r.adapter))
            cards.append(r);
    return cards;
}

QList<UsageTotal> UsageReport::hours(const UsageHistory& history, const QString& adapter,
                                     qint64 nowMs, int count, const QTimeZone& zone) {
    QList<UsageTotal> lines;
    // From an hour's start to its index in the list.
    QHash<qint64, qsizetype> at;
    for (const qint64 hour : UsageHour::lastHours(nowMs, count, zone)) {
        at.insert(hour, lines.size());
        lines.append({UsageHour::local(hour, zone).date(), 0, 0,
                      history.measuredHours.contains(hour), hour});
    }
    for (const UsageHourRow& h : history.hours) {
        const auto line = at.constFind(h.hourMs);
        if (line == at.cend())
            continue;
        UsageTotal& l = lines[*line];
        // Bytes were read in it, whatever the adapter: it was measured.
        l.measured = true;
        if (adapter.isEmpty() ? history.virtualAdapters.contains(h.adapter) : h.adapter != adapter)
            continue;
        l.download += h.download;
        l.upload += h.upload;
    }
    return lines;
}

// With 31 days and 12 months the months reach further back: for 15 March 2025 it is 1 April 2024,
// not 13 February 2025.
QDate UsageReport::firstDayNeeded(QDate today) {
    const QDate firstMonth = QDate(today.year(), today.month(), 1).addMonths(-(Months - 1));
    return std::min(firstMonth, today.addDays(-(Days - 1)));
}

// The set both sorts the names and drops repeats.
QStringList UsageReport::adapters(const UsageRows& rows) {
    std::set<QString> names;
    for (const UsageRow& r : rows)
        names.insert(r.adapter);
    return QStringList(names.begin(), names.end());
}

UsageRows UsageReport::only(const UsageRows& rows, const QString& adapter) {
    if (adapter.isEmpty())
        return rows;
    UsageRows picked;
    for (const UsageRow& r : rows)
        if (r.adapter == adapter)
            picked.append(r);
    return picked;
}
