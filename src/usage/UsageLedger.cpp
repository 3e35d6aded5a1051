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
