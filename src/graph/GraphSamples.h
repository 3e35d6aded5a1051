#pragma once

#include <QtGlobal>
#include <vector>

// The two sample series of the graph as shift registers: index 0 is the newest sample,
// index k is k scroll steps old, and both series always have the same bounds 0..N.
// A control loaded from a stored set has no series until its first step or reset.
class GraphSamples {
public:
    bool exists() const { return m_exists; }
    // N, the upper index; -1 while there are no series.
    qint64 upper() const { return m_exists ? qint64(m_line1.size()) - 1 : -1; }

    // Both series become n + 1 zeros.
    void reset(qint64 n);
    // One scroll step: resize to 0..n keeping the newest samples, move every sample one index
    // up and put the two values at index 0.
    void step(qint64 n, double value1, double value2);
    // Replaces the newest sample; a missing series fails with "Subscript out of range".
    void setNewest1(double value);
    void setNewest2(double value);

    bool has(qint64 index) const { return m_exists && index >= 0 && index <= upper(); }
    double sample1(qint64 index) const { return m_line1[size_t(index)]; }
    double sample2(qint64 index) const { return m_line2[size_t(index)]; }

private:
    static void shiftIn(std::vector<double>& series, qint64 n, double value);
    void requireNewest() const;

    bool m_exists = false;
    std::vector<double> m_line1;
    std::vector<double> m_line2;
};
