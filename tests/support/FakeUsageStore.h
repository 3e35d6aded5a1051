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
    int writes = 0;
    std::map<std::pair<QDate, QString>, std::pair<qint64, qint64>> days;

    Result add(const UsageRows& rows) override {
        if (!failure.isEmpty())
            return {false, failure};
        ++writes;
        for (const UsageRow& r : rows) {
            auto& d = days[{r.day, r.adapter}];
            d.first += r.download;
            d.second += r.upload;
        }
        return {true, std::exchange(notice, QString())};
    }
    Result read(QDate from, UsageRows& rows) override {
        rows.clear();
        if (!failure.isEmpty())
            return {false, failure};
        for (const auto& [key, sums] : days)
            if (from.isNull() || key.first >= from)
                rows.append({key.second, key.first, sums.first, sums.second});
        return {true, std::exchange(notice, QString())};
    }
};
