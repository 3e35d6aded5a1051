#pragma once

#include <QtGlobal>

// The octets between two readings of a 32-bit octet counter that may wrap or restart.
class CounterStep {
public:
    // A counter that went down wrapped when the wrap explains it at a plausible rate;
    // otherwise the interface restarted and the counter counts from 0.
    static qint64 delta(qint64 previous, qint64 current, double elapsedSeconds);
    // Whether delta() took a decrease as a restart of the counter.
    static bool restarted(qint64 previous, qint64 current, double elapsedSeconds);

    static constexpr qint64 Range = qint64(1) << 32;
    // 10 Gbit/s: faster links wrap a 32-bit counter more than once per second anyway.
    static constexpr double PlausibleBytesPerSecond = 1.25e9;
};
