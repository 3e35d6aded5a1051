#pragma once

#include <QLocale>
#include <QString>

// An amount of the history as the Usage window shows it: FormatAmount's units, no padding,
// since the amounts are read one by one and not lined up in the meter's strip.
class UsageAmount {
public:
    static QString text(qint64 bytes, const QLocale& locale = QLocale());
};
