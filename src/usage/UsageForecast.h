#pragma once

#include "usage/UsageStore.h"

#include <QDateTime>
#include <optional>

// Where a month (or a limit's month) is heading at the pace of the days measured so far. Days
// the meter never read are left out of the pace rather than counted as days without traffic;
// today counts as far as it has gone.
class UsageForecast {
public:
    // From a day of measurement on: a pace taken from an hour or two would swing wildly.
    static constexpr double LeastDays = 1.0;

    qint64 download = 0;
    qint64 upload = 0;
    int daysMeasured = 0; // today included
    qint64 total() const { return download + upload; }

    // The period [from, until) that holds `now`, of one adapter or of every network card
    // (adapter empty); nothing while fewer than LeastDays were measured.
    static std::optional<UsageForecast> of(const UsageHistory& history, const QString& adapter,
                                           QDate from, QDate until, const QDateTime& now);
};
