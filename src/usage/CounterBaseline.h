#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QtGlobal>

// The last read of every adapter's counters, kept with the history, so that what passed while
// the meter was closed is counted at its next start.
struct CounterBaseline {
    struct Adapter {
        quint32 index = 0;
        quint64 download = 0;
        quint64 upload = 0;
        bool physical = false;

        bool operator==(const Adapter&) const = default;
    };

    QString boot;        // the system's boot identity at the read; empty: no read kept
    qint64 readAtMs = 0; // the wall clock at the read, ms since the epoch
    QMap<QString, Adapter> adapters;

    bool isEmpty() const { return boot.isEmpty() && adapters.isEmpty(); }
    // The adapters of this read that are no network card join the set; the cards leave it.
    void markKinds(QSet<QString>& virtualAdapters) const {
        for (auto a = adapters.cbegin(); a != adapters.cend(); ++a)
            if (a->physical)
                virtualAdapters.remove(a.key());
            else
                virtualAdapters.insert(a.key());
    }
    bool operator==(const CounterBaseline&) const = default;
};
