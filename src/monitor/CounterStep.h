#pragma once

#include <QtGlobal>

// The octets between two readings of an octet counter that may wrap (32-bit sources) or
// restart (the interface was reset or re-created).
class CounterStep {
public:
    // What is known of the counter's source.
    struct Source {
        bool wide = false;              // 64 bits: it never wraps in practice
        quint64 speedBitsPerSecond = 0; // the link's reported speed, 0 unknown
    };

    // A counter that went down wrapped when the wrap explains it at a rate the link can carry;
    // otherwise the interface restarted and the counter counts from 0.
    static qint64 delta(quint64 previous, quint64 current, double elapsedSeconds, Source source);
    // Whether delta() took a decrease as a restart of the counter.
    static bool restarted(quint64 previous, quint64 current, double elapsedSeconds, Source source);
    // The most bytes per second that a link of this source can be believed to carry.
    static double bytesPerSecondBound(Source source);

    static constexpr quint64 Range32 = quint64(1) << 32;
    // Virtual links carry more than they report (a veth that says 10 Gbit/s moves 11).
    static constexpr double SpeedMargin = 2.0;
    // Where no speed is reported: 400 Gbit/s, which no current link carries; with a 32-bit
    // counter this takes every decrease within a second as a wrap.
    static constexpr double UnknownBytesPerSecond = 5e10;
};
