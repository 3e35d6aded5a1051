/*
 * Keeps both series the same length while they scroll: a reset or a step sets the bounds and makes
 * the series exist, while replacing the newest sample requires an index 0 to be there already.
 */
#include "graph/GraphSamples.h"

#include "platform/WtError.h"

#include <algorithm>

void GraphSamples::reset(qint64 n) {
    const size_t count = size_t(std::max<qint64>(n, -1) + 1);
    m_line1.assign(count, 0.0);
    m_line2.assign(count, 0.0);
    m_exists = true;
}

void GraphSamples::shiftIn(std::vector<double>& series, qint64 n, double value) {
    // Indices beyond the new N are the oldest samples and are dropped; new ones hold 0.
    series.resize(size_t(std::max<qint64>(n, -1) + 1), 0.0);
    if (series.empty())
        return;
    // Copied from the back because source and target overlap: {5, 6, 7, 8} becomes {5, 5, 6, 7},
    // then the front is replaced.
    std::move_backward(series.begin(), series.end() - 1, series.end());
    series.front() = value;
}

void GraphSamples::step(qint64 n, double value1, double value2) {
    shiftIn(m_line1, n, value1);
    shiftIn(m_line2, n, value2);
    m_exists = true;
}

void GraphSamples::requireNewest() const {
    if (!m_exists || m_line1.empty())
        throw WtError(WtError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

void GraphSamples::setNewest1(double value) {
    requireNewest();
    m_line1.front() = value;
}

void GraphSamples::setNewest2(double value) {
    requireNewest();
    m_line2.front() = value;
}
