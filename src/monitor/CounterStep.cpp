#include "monitor/CounterStep.h"

#include <algorithm>

double CounterStep::bytesPerSecondBound(Source source) {
    if (source.speedBitsPerSecond == 0)
        return UnknownBytesPerSecond;
    return double(source.speedBitsPerSecond) / 8.0 * SpeedMargin;
}

bool CounterStep::restarted(quint64 previous, quint64 current, double elapsedSeconds,
                            Source source) {
    if (current >= previous)
        return false;
    // A 64-bit counter, or a value a 32-bit counter cannot hold, does not wrap.
    if (source.wide || previous >= Range32)
        return true;
    const quint64 wrapped = current + Range32 - previous;
    // The elapsed time has a floor, so that a reading right after another still has a bound.
    return double(wrapped) > bytesPerSecondBound(source) * std::max(elapsedSeconds, 1e-3);
}

qint64 CounterStep::delta(quint64 previous, quint64 current, double elapsedSeconds, Source source) {
    if (current >= previous)
        return qint64(current - previous);
    if (restarted(previous, current, elapsedSeconds, source))
        return qint64(current);
    return qint64(current + Range32 - previous);
}
