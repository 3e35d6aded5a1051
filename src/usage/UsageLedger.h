#pragma once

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
    // Takes everything out for a write.
    UsageRows take();
    // A write failed: its rows come back, added to what was counted meanwhile.
    void putBack(const UsageRows& rows);
    UsageRows pending() const;
    bool isEmpty() const { return m_days.empty(); }

private:
    std::map<std::pair<QDate, QString>, std::pair<qint64, qint64>> m_days;
};
