#pragma once

#include <QtGlobal>
#include <vector>

// The statistics carried from tick to tick. Counters are the adapter's unsigned 32-bit octet
// counters held in 64 bits; rates are KB per second.
struct TrafficStats {
    float RateIn = 0;
    float RateOut = 0;
    qint64 CurrentIn = 0;
    qint64 CurrentOut = 0;
    qint64 StartIn = 0;
    qint64 StartOut = 0;
    qint64 PrevIn = 0;
    qint64 PrevOut = 0;
    // 0 nothing; 1 reset the totals on the next tick; 2 the totals mode was switched.
    qint16 PendingAction = 0;
    bool InActive = false;
    bool OutActive = false;
    // Oldest at index 0, newest at the end.
    std::vector<float> HistoryIn;
    std::vector<float> HistoryOut;
};
