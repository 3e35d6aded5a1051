#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The statistics carried from tick to tick. Counters are the adapter's octet counters (32 or 64
// bits as the system gives them) held in 64 bits; rates are KB per second.
struct TrafficStats {
    float RateIn = 0;
    float RateOut = 0;
    qint64 CurrentIn = 0;
    qint64 CurrentOut = 0;
    qint64 StartIn = 0;
    qint64 StartOut = 0;
    // The total shown: the session total with Windows totals, else the octets since the start.
    qint64 PrevIn = 0;
    qint64 PrevOut = 0;
    // What the next tick carries out: a request from the menu waits for a fresh reading.
    enum : qint16 { NothingPending = 0, ResetTotals = 1, TotalsModeSwitched = 2 };
    qint16 PendingAction = NothingPending;
    bool InActive = false;
    bool OutActive = false;
    // Oldest at index 0, newest at the end.
    std::vector<float> HistoryIn;
    std::vector<float> HistoryOut;

    // Both totals are summed from per-tick deltas in 64 bits, so they survive wraps of 32-bit
    // counters. The session total follows the interface since it (re)started: with 64-bit
    // counters it is the counter itself.
    qint64 SessionIn = 0;
    qint64 SessionOut = 0;
    qint64 SinceStartIn = 0;
    qint64 SinceStartOut = 0;
    // The octets of the last reading alone (0 when it gave none).
    qint64 DeltaIn = 0;
    qint64 DeltaOut = 0;
    // When CurrentIn/CurrentOut were read (monotonic ns), and whether they belong to the chosen
    // adapter and are recent enough to take a rate against.
    qint64 ReadAtNs = 0;
    qint64 ReadSpanNs = 0; // how long that read took: the uncertainty of its moment
    bool HaveReading = false;
    // The adapter is not in the system's table: the rates read 0 until it returns.
    bool AdapterMissing = false;
    // The interface index of the last reading: another index is another interface.
    quint32 ReadIndex = 0;
    // The interface of the last reading: Automatic moves to another one with the default route.
    QString ReadDescription;
};
