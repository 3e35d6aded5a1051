/*
 * Merges every successful write into maps, sets and lists, and rebuilds a UsageHistory from them
 * on reading, so a test reads back what the recorder wrote. Tests may also set the public fields
 * directly; virtualAdapters is filled only that way. A call made while a failure is set changes
 * nothing that is stored.
 */
#pragma once

#include "usage/UsageStore.h"

#include <map>
#include <utility>

// Keeps the history in memory; fails every call with a message while `failure` is set; a
// notice (a broken file was replaced) goes with the next successful call.
class FakeUsageStore : public UsageStore {
public:
    QString failure;
    QString notice;
    // Successful writes only: a failing one returns before the count.
    int writes = 0;
    std::map<std::pair<QDate, QString>, std::pair<qint64, qint64>> days;
    UsageGaps gaps;
    QSet<QDate> measured;
    QSet<QString> virtualAdapters;
    CounterBaseline baseline;
    std::map<std::pair<qint64, QString>, std::pair<qint64, qint64>> hours;
    QSet<qint64> measuredHours;
    ProgramUsageRows programDays; // as written, write after write
    ProgramUsageRows programHours;

    Result write(const UsageWrite& w) override {
        if (!failure.isEmpty())
            return {false, failure};
        ++writes;
        for (const UsageRow& r : w.rows) {
            // A new key starts at zero and repeated rows add up: 100/10 and then 50/5 for one day
            // and adapter leave 150/15.
            auto& d = days[{r.day, r.adapter}];
            d.first += r.download;
            d.second += r.upload;
        }
        gaps += w.gaps;
        for (const QDate& day : w.measured)
            measured.insert(day);
        for (const UsageHourRow& r : w.hours) {
            auto& h = hours[{r.hourMs, r.adapter}];
            h.first += r.download;
            h.second += r.upload;
        }
        for (const qint64 hour : w.measuredHours)
            measuredHours.insert(hour);
        programDays += w.programDays;
        programHours += w.programHours;
        // Pruning follows the merge, so rows of this same write from before hoursFrom go too; an
        // hour equal to hoursFrom stays. Day sums are not pruned.
        programHours.removeIf([&](const ProgramUsageRow& r) { return r.hourMs < w.hoursFrom; });
        std::erase_if(hours, [&](const auto& h) { return h.first.first < w.hoursFrom; });
        measuredHours.removeIf([&](qint64 hour) { return hour < w.hoursFrom; });
        // A write without a baseline keeps the previous one.
        if (w.baseline) {
            baseline = *w.baseline;
            baseline.markKinds(virtualAdapters);
        }
        // The exchange empties the notice, so it is handed out once.
        return {true, std::exchange(notice, QString())};
    }
    Result readHistory(QDate from, UsageHistory& h) override {
        // Cleared before the failure check, so a failed read leaves no old rows with the caller.
        h = {};
        if (!failure.isEmpty())
            return {false, failure};
        // A null date takes every day; otherwise the day equal to it is included. The hourly data
        // below ignores the date.
        for (const auto& [key, sums] : days)
            if (from.isNull() || key.first >= from)
                h.rows.append({key.second, key.first, sums.first, sums.second});
        for (const UsageGap& g : gaps)
            if (from.isNull() || g.day >= from)
                h.gaps.append(g);
        for (const QDate& day : measured)
            if (from.isNull() || day >= from)
                h.measured.insert(day);
        h.virtualAdapters = virtualAdapters;
        for (const auto& [key, sums] : hours)
            h.hours.append({key.second, key.first, sums.first, sums.second});
        h.measuredHours = measuredHours;
        for (const ProgramUsageRow& r : programDays)
            if (from.isNull() || r.day >= from)
                h.programDays.append(r);
        h.programHours = programHours;
        return {true, std::exchange(notice, QString())};
    }
    Result readBaseline(CounterBaseline& b) override {
        b = {};
        if (!failure.isEmpty())
            return {false, failure};
        b = baseline;
        // A pending notice is not passed on here; it waits for the next write() or readHistory().
        return {};
    }
};
