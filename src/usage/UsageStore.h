#pragma once

#include "usage/CounterBaseline.h"
#include "usage/ProgramUsageRow.h"
#include "usage/UsageGap.h"
#include "usage/UsageHour.h"
#include "usage/UsageRow.h"

#include <QSet>
#include <optional>

// What one write adds to the history, all in one transaction: the bytes per adapter and day
// and per hour, the part of them that passed across a gap, the days and hours on which the
// counters were read, the read the next start counts from, and what the programs moved of the
// same bytes. Hours that started before `hoursFrom` are dropped (the history keeps two days of
// hours).
struct UsageWrite {
    UsageRows rows;
    UsageGaps gaps;
    QList<QDate> measured;
    std::optional<CounterBaseline> baseline;
    UsageHourRows hours;
    QList<qint64> measuredHours;
    qint64 hoursFrom = 0;
    ProgramUsageRows programDays;
    ProgramUsageRows programHours;
};

// What the history holds from a day on.
struct UsageHistory {
    UsageRows rows;
    UsageGaps gaps;
    QSet<QDate> measured;          // days on which the counters were read
    QSet<QString> virtualAdapters; // known to be no network card (loopback, bridges, tunnels)
    UsageHourRows hours;           // every hour kept, oldest first
    QSet<qint64> measuredHours;    // hours in which the counters were read
    ProgramUsageRows programDays;  // what the programs moved of the rows' bytes, oldest first
    ProgramUsageRows programHours; // and of the hours' bytes
};

// Where the usage history is kept. Writes add to the stored days, all or nothing; a failure
// leaves the store as it was and can be tried again later.
class UsageStore {
public:
    struct Result {
        bool ok = true;
        // What the user should be told, if anything (also on success: a broken file was
        // replaced).
        QString message;
    };

    virtual ~UsageStore() = default;
    virtual Result write(const UsageWrite& w) = 0;
    // Everything stored from `from` on, rows and gaps oldest first (all when `from` is null).
    virtual Result readHistory(QDate from, UsageHistory& history) = 0;
    // The last read kept; empty when none is.
    virtual Result readBaseline(CounterBaseline& baseline) = 0;

    // Adds each row's bytes to its adapter's day.
    Result add(const UsageRows& rows) { return write({rows, {}, {}, {}, {}, {}, 0, {}, {}}); }
    // Every stored row from `from` on, oldest first (all rows when `from` is null).
    Result read(QDate from, UsageRows& rows) {
        UsageHistory h;
        const Result r = readHistory(from, h);
        rows = h.rows;
        return r;
    }
};
