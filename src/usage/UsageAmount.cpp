/*
 * Formats a byte count through FormatAmount, which gets it divided by 1024.
 */
#include "usage/UsageAmount.h"

#include "monitor/FormatAmount.h"

QString UsageAmount::text(qint64 bytes, const QLocale& locale) {
    return FormatAmount(
        double(bytes) / 1024, true, [](const QString&) { return 0.0; }, locale);
}
