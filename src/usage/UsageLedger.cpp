#include "usage/UsageLedger.h"

#include <algorithm>

void UsageLedger::add(const QString& adapter, QDate day, qint64 download, qint64 upload) {
    download = std::max<qint64>(download, 0);
    upload = std::max<qint64>(upload, 0);
    // A day with nothing moved is not worth a row; an invalid day has no place in the history.
    if ((download == 0 && upload == 0) || !day.isValid() || adapter.isEmpty())
        return;
    auto& sums = m_days[{day, adapter}];
    sums.first += download;
    sums.second += upload;
}

void UsageLedger::addHour(const QString& adapter, qint64 hourMs, qint64 download, qint64 upload) {
    download = std::max<qint64>(download, 0);
    upload = std::max<qint64>(upload, 0);
    if ((download == 0 && upload == 0) || adapter.isEmpty())
        return;
    auto& sums = m_hours[{hourMs, adapter}];
    sums.first += download;
    sums.second += upload;
}

UsageHourRows UsageLedger::takeHours() {
    UsageHourRows hours = pendingHours();
    m_hours.clear();
    return hours;
}

void UsageLedger::putBack(const UsageHourRows& hours) {
    for (const UsageHourRow& h : hours)
        addHour(h.adapter, h.hourMs, h.download, h.upload);
}

UsageHourRows UsageLedger::pendingHours() const {
    UsageHourRows hours;
    hours.reserve(qsizetype(m_hours.size()));
    for (const auto& [key, sums] : m_hours)
        hours.append({key.second, key.first, sums.first, sums.second});
    return hours;
}

UsageRows UsageLedger::take() {
    UsageRows rows = pending();
    m_days.clear();
    return rows;
}

void UsageLedger::putBack(const UsageRows& rows) {
    for (const UsageRow& r : rows)
        add(r.adapter, r.day, r.download, r.upload);
}

UsageRows UsageLedger::pending() const {
    UsageRows rows;
    rows.reserve(qsizetype(m_days.size()));
    for (const auto& [key, sums] : m_days)
        rows.append({key.second, key.first, sums.first, sums.second});
    return rows;
}
