/*
 * Turns tally rows and byte counts into display text, with figures() building a row's four cells
 * from rate() and amount(), which both scale bytes to units of 1024 for the shared formatters.
 */
#include "apps/AppsText.h"

#include "monitor/FormatAmount.h"

QString AppsText::name(const AppsTally::Row& row) {
    switch (row.kind) {
    case AppsTally::Kind::OtherUsers:
        return tr("Other users' programs");
    case AppsTally::Kind::NotAttributed:
        return tr("Not attributed (UDP, QUIC, closed connections)");
    case AppsTally::Kind::Program:
        break;
    }
    return row.name;
}

QString AppsText::rate(double bytesPerSecond, bool bits, const QLocale& locale) {
    // 1536 bytes per second are passed on as 1.5, whether bits or bytes are shown.
    const double kb = bytesPerSecond / 1024;
    return bits ? FormatBitRate(kb, true, {}, locale)
                : FormatAmount(kb, true, {}, locale) + QStringLiteral("/s");
}

QStringList AppsText::figures(double downloadRate, double uploadRate, const Traffic& amounts,
                              bool known, bool bits) {
    // Four placeholders, so that the row has as many cells as one with known amounts.
    if (!known)
        return QStringList(4, unknown());
    // The choice of bits affects the two rates only.
    return {rate(downloadRate, bits), rate(uploadRate, bits), amount(amounts.download),
            amount(amounts.upload)};
}

QString AppsText::withheld() {
    return tr("The system gives the bytes of each connection only to an administrator: the "
              "programs are listed with their connections, and their bytes count as not "
              "attributed. Start Wiretach as administrator to count them.");
}

QString AppsText::amount(qint64 bytes, const QLocale& locale) {
    return FormatAmount(double(bytes) / 1024, true, {}, locale);
}
