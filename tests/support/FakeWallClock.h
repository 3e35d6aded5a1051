#pragma once

#include "platform/WallClock.h"

#include <QTimeZone>

// A wall clock the test sets, in a time zone of its choosing (DST changes included).
class FakeWallClock : public WallClock {
public:
    QDateTime at = QDateTime(QDate(2026, 12, 17), QTime(12, 0), QTimeZone("Europe/Berlin"));
    QDateTime now() const override { return at; }
    // The local time in zone at a UTC instant given as ISO text ("2026-03-29T00:59:00Z").
    void setUtc(const QString& iso, const QTimeZone& zone = QTimeZone("Europe/Berlin")) {
        at = QDateTime::fromString(iso, Qt::ISODate).toTimeZone(zone);
    }
};
