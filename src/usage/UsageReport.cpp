#include "usage/UsageReport.h"

#include <set>

namespace {

int monthNumber(QDate d) {
    return d.year() * 12 + d.month() - 1;
}

} // namespace

UsageReport::UsageReport(const UsageRows& rows, const QString& adapter, QDate today, int days,
                         int months) {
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

QDate UsageReport::firstDayNeeded(QDate today) {
    const QDate firstMonth = QDate(today.year(), today.month(), 1).addMonths(-(Months - 1));
    return std::min(firstMonth, today.addDays(-(Days - 1)));
}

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
