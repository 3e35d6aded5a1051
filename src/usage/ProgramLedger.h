#pragma once

#include "usage/ProgramUsageRow.h"

#include <QSet>
#include <map>
#include <tuple>

struct AppsReading;

// What the programs moved since the last write to the history. A read of the connections is
// only pending until the adapter's own counters are read: then it goes to the day and hour of
// that read, as the adapter's bytes do, and never beyond what the adapter itself moved in it,
// so that the programs and the rest add up to the adapter's figure. What a read of the
// connections saw before the counters (the two are read at different moments) waits for the
// next read of the counters.
class ProgramLedger {
public:
    // A read's programs, pending; a baseline or a failed read holds nothing.
    void add(const AppsReading& reading);
    // The adapter's counters moved these bytes on this day and hour: the pending programs of the
    // adapter are counted there, up to them.
    void settle(const QString& adapter, QDate day, qint64 hourMs, qint64 download, qint64 upload);
    // Drops what waits for adapters that the counters no longer have: no read of theirs will
    // come to count it against.
    void keepOnly(const QSet<QString>& adapters);
    // Takes the counted rows out for a write: the days' and the hours'.
    ProgramUsageRows take();
    ProgramUsageRows takeHours();
    // A write failed: its rows are counted again.
    void putBack(const ProgramUsageRows& rows);
    ProgramUsageRows counted() const;
    ProgramUsageRows countedHours() const;
    // Nothing pending or counted is kept (the history of programs was turned off).
    void clear();
    bool isEmpty() const { return m_pending.empty() && m_days.empty() && m_hours.empty(); }

private:
    // adapter, other users, program
    using Who = std::tuple<QString, bool, QString>;
    using Bytes = std::pair<qint64, qint64>;
    static ProgramUsageRows rows(const std::map<std::pair<qint64, Who>, Bytes>& cells, bool hours);

    std::map<Who, Bytes> m_pending;
    std::map<std::pair<qint64, Who>, Bytes> m_days; // by the day's Julian day
    std::map<std::pair<qint64, Who>, Bytes> m_hours;
};
