#pragma once

#include <QDate>
#include <QtGlobal>

// A monthly data limit whose month starts on a day the user chooses (a plan renewed on the
// 15th runs from the 15th to the 14th).
class UsageLimit {
public:
    // The first day of the limit's month that holds `day`. A first day past a month's end
    // (the 31st in April) means that month's last day.
    static QDate periodStart(QDate day, int firstDay);
    // The first day of the next limit month after the one that holds `day`.
    static QDate periodEnd(QDate day, int firstDay);
    // The share to announce now (90 or 100 per cent), or 0: `used` of `limit` bytes, where
    // `announced` is the highest share already announced in this month. A limit of 0 is none.
    static int shareToAnnounce(qint64 used, qint64 limit, int announced);
    // Kept with the shares announced: the forecast passing the limit was told (before 90 %).
    static constexpr int ForecastShare = 1;
};
