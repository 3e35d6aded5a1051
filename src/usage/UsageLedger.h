#pragma once

#include "usage/UsageHour.h"
#include "usage/UsageRow.h"

#include <map>
#include <utility>

// The bytes counted since the last write to the history, per adapter and per local day. Each
// reading's bytes go whole to the day it was read on: a gap (suspend, a frozen program) counts
// on the day of the reading that sees it, and a clock that jumps only moves bytes between days,
// never loses or repeats them.
class UsageLedger {
public:
    // Negative amounts are not traffic (counters are untrusted) and count as 0.
    void add(const QString& adapter, QDate day, qint64 download, qint64 upload);
    // The same bytes by the local hour (named by its start, UTC ms) they were read in.
    void addHour(const QString& adapter, qint64 hourMs, qint64 download, qint64 upload);
    // Takes everything out for a write.
    UsageRows take();
    UsageHourRows takeHours();
    // A write failed: its rows come back, added to what was counted meanwhile.
    void putBack(const UsageRows& rows);
    void putBack(const UsageHourRows& hours);
    UsageRows pending() const;
    UsageHourRows pendingHours() const;
    bool isEmpty() const { return m_days.empty() && m_hours.empty(); }

private:
    std::map<std::pair<QDate, QString>, std::pair<qint64, qint64>> m_days;
    std::map<std::pair<qint64, QString>, std::pair<qint64, qint64>> m_hours;
};
