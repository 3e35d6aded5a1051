#pragma once

#include "net/AdapterCountersSource.h"
#include "usage/CounterBaseline.h"
#include "usage/UsageGap.h"
#include "usage/UsageRow.h"

#include <vector>

// From one read of every adapter's counters to the bytes the history adds, against the read
// before it. The counters are the kernel's for the whole boot, so bytes that passed while the
// meter was closed are still there to count; a counter that cannot be trusted is counted whole
// rather than lost.
class CounterCatchUp {
public:
    // Reads further apart than this (a suspend, a frozen program) are a gap in the history.
    static constexpr qint64 GapMs = 5 * 60 * 1000;

    struct Result {
        UsageRows rows;       // on the read's day, adapters that moved bytes only
        UsageGaps gaps;       // the part of rows that passed across a gap
        CounterBaseline next; // this read, for the next one
    };

    // last: the read before (from the history at a start, else this run's); now: this read,
    // null when it failed (nothing is counted and last stays the baseline); sameBoot: the
    // system was not restarted since; afterClose: last was kept by an earlier run, so all
    // counted bytes passed while the meter was closed. A read without a read before it (the
    // first of this version) is only the baseline.
    static Result step(const CounterBaseline& last, const std::vector<AdapterCounters>* now,
                       const QString& boot, qint64 nowMs, QDate day, bool sameBoot,
                       bool afterClose);
};
