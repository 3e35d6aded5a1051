#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Bytes an adapter moved while nothing read its counters (the meter was closed, the system
// slept): counted on the day of the read that saw them, and kept apart so that the history can
// say so.
struct UsageGap {
    QString adapter;
    QDate day;          // the day the bytes were counted on
    qint64 fromMs = 0;  // the read before the gap (wall clock, ms since the epoch)
    qint64 untilMs = 0; // the read after it
    qint64 download = 0;
    qint64 upload = 0;

    bool operator==(const UsageGap&) const = default;
};

using UsageGaps = QList<UsageGap>;
