/*
 * Sums bytes in two ordered maps, one by day and one by hour, that share the same adding and
 * listing code. Readings go in through add and addHour, and a write takes the sums out. If it
 * fails, putBack feeds them through the same adding path, so they merge with newer bytes.
 */
#include "usage/UsageLedger.h"

#include <algorithm>

namespace {

// Negative amounts are not traffic (counters are untrusted) and count as 0; nothing moved is not
// worth a row.
template <typename Key, typename Map>
void addTo(Map& sums, const Key& key, const QString& adapter, qint64 download, qint64 upload) {
    download = std::max<qint64>(download, 0);
    upload = std::max<qint64>(upload, 0);
    // Checked before the map is touched, because sums[] would create an entry of zeros. A reading
    // of -5 and 10 passes and counts as 0 and 10.
    if ((download == 0 && upload == 0) || adapter.isEmpty())
        return;
    auto& s = sums[{key, adapter}];
    s.first += download;
    s.second += upload;
}

template <typename Rows, typename Map> Rows rowsOf(const Map& sums) {
    Rows rows;
    rows.reserve(qsizetype(sums.size()));
    // The key holds the time first, so rows come out oldest first and then by adapter; the row
    // types want the adapter first, hence the swap.
    for (const auto& [key, s] : sums)
        rows.append({key.second, key.first, s.first, s.second});
    return rows;
}

} // namespace

void UsageLedger::add(const QString& adapter, QDate day, qint64 download, qint64 upload) {
    // An invalid day has no place in the history.
    if (day.isValid())
        addTo(m_days, day, adapter, download, upload);
}

void UsageLedger::addHour(const QString& adapter, qint64 hourMs, qint64 download, qint64 upload) {
    addTo(m_hours, hourMs, adapter, download, upload);
}

UsageRows UsageLedger::take() {
    UsageRows rows = pending();
    m_days.clear();
    return rows;
}

UsageHourRows UsageLedger::takeHours() {
    UsageHourRows hours = pendingHours();
    m_hours.clear();
    return hours;
}

// If 100 bytes failed to write and 20 came in since, the entry holds 120.
void UsageLedger::putBack(const UsageRows& rows) {
    for (const UsageRow& r : rows)
        add(r.adapter, r.day, r.download, r.upload);
}

void UsageLedger::putBack(const UsageHourRows& hours) {
    for (const UsageHourRow& h : hours)
        addHour(h.adapter, h.hourMs, h.download, h.upload);
}

UsageRows UsageLedger::pending() const {
    return rowsOf<UsageRows>(m_days);
}

UsageHourRows UsageLedger::pendingHours() const {
    return rowsOf<UsageHourRows>(m_hours);
}
