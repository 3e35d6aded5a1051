/*
 * Computes a limit's month from any day in it, and the share of the limit to announce.
 */
#include "usage/UsageLimit.h"

#include <algorithm>

namespace {

QDate clampedDay(int year, int month, int day) {
    const QDate first(year, month, 1);
    return QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
}

} // namespace

// With a first day of 31, 10 March lies before 31 March, so its period began on 28 February (29 in
// a leap year).
QDate UsageLimit::periodStart(QDate day, int firstDay) {
    const QDate thisMonth = clampedDay(day.year(), day.month(), firstDay);
    if (day >= thisMonth)
        return thisMonth;
    const QDate previous = QDate(day.year(), day.month(), 1).addMonths(-1);
    return clampedDay(previous.year(), previous.month(), firstDay);
}

QDate UsageLimit::periodEnd(QDate day, int firstDay) {
    const QDate start = periodStart(day, firstDay);
    // Clamps the chosen day anew, so a period begun on 28 February still ends on 31 March.
    const QDate next = QDate(start.year(), start.month(), 1).addMonths(1);
    return clampedDay(next.year(), next.month(), firstDay);
}

int UsageLimit::shareToAnnounce(qint64 used, qint64 limit, int announced) {
    if (limit <= 0)
        return 0;
    // In integers: 90 % of a limit near the top of the range must not overflow or round.
    const int reached = used >= limit ? 100 : used >= limit - limit / 10 ? 90 : 0;
    // Each share is announced once: after 90, only 100 passes.
    return reached > announced ? reached : 0;
}
