#include "monitor/CounterStep.h"

#include <algorithm>

bool CounterStep::restarted(qint64 previous, qint64 current, double elapsedSeconds) {
    if (current >= previous)
        return false;
    const qint64 wrapped = current + Range - previous;
    // A drop of less than half the range is far likelier a restart than a wrap.
    const bool plausible =
        wrapped < Range / 2 &&
        double(wrapped) <= PlausibleBytesPerSecond * std::max(elapsedSeconds, 1e-3);
    return !plausible;
}

qint64 CounterStep::delta(qint64 previous, qint64 current, double elapsedSeconds) {
    if (current >= previous)
        return current - previous;
    if (restarted(previous, current, elapsedSeconds))
        return current;
    return current + Range - previous;
}
