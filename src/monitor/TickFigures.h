#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// What one tick hands to the caption strips and the notification icon.
struct TickFigures {
    float RateIn = 0;
    float RateOut = 0;
    float MaxIn = 0;
    float MaxOut = 0;
    float AvgIn = 0;
    float AvgOut = 0;
    qint64 PrevIn = 0; // totals in bytes
    qint64 PrevOut = 0;
    bool InActive = false;
    bool OutActive = false;
    bool UseWindowsTotals = false;
    // The interface Automatic follows now; empty in a fixed adapter's mode.
    QString Followed;
    // The octets this tick read, and the interface they crossed (empty when none was read).
    qint64 DeltaIn = 0;
    qint64 DeltaOut = 0;
    QString Adapter;
};

Q_DECLARE_METATYPE(TickFigures)
