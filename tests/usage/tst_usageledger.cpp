#include "app/ModWiretach.h"
#include "support/FakeAdapterCounters.h"
#include "support/FakeBootIdentity.h"
#include "support/FakeClock.h"
#include "support/FakeIfTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeUsageStore.h"
#include "support/FakeWallClock.h"
#include "usage/UsageRecorder.h"

#include <QTemporaryDir>
#include <QTest>

// The bytes of each reading land on the local day and hour the wall clock names, whatever the
// clock does between readings: across midnight, DST changes both ways, a clock set back, a long
// gap. The days always sum to the bytes fed in; hours are kept for two days.
class TestUsageLedger : public QObject {
    Q_OBJECT

    struct Program {
        QTemporaryDir dir;
        FakeIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        ModWiretach mod{table, boxes, clock, dir.path()};
        FakeUsageStore store;
        FakeWallClock wall;
        FakeAdapterCounters counters;
        FakeBootIdentity boot;
        UsageRecorder recorder{mod, store, wall, counters, boot};
    };

private Q_SLOTS:
    void daysSumToTheBytesFed_data() {
        // Readings: "UTC-instant download upload"; days: "local-date download upload".
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QStringList>("days");
        // Hours: the local start of each hour kept, with its offset, oldest first.
        QTest::addColumn<QStringList>("hours");
        QTest::newRow("midnight") << "Europe/Berlin"
                                  << QStringList{"2026-12-16T22:59:59Z 100 10",
                                                 "2026-12-16T23:00:01Z 200 20"}
                                  << QStringList{"2026-12-16 100 10", "2026-12-17 200 20"}
                                  << QStringList{"2026-12-16T23:00:00+01:00 100 10",
                                                 "2026-12-17T00:00:00+01:00 200 20"};
        // 02:00 CET becomes 03:00 CEST: the day has 23 hours, and ends at 22:00 UTC.
        QTest::newRow("DST spring forward")
            << "Europe/Berlin"
            << QStringList{"2026-03-29T00:59:00Z 100 1", "2026-03-29T01:00:00Z 200 2",
                           "2026-03-29T21:59:59Z 300 3", "2026-03-29T22:00:00Z 400 4"}
            << QStringList{"2026-03-29 600 6", "2026-03-30 400 4"}
            << QStringList{"2026-03-29T01:00:00+01:00 100 1", "2026-03-29T03:00:00+02:00 200 2",
                           "2026-03-29T23:00:00+02:00 300 3", "2026-03-30T00:00:00+02:00 400 4"};
        // 03:00 CEST becomes 02:00 CET: 02:30 comes twice and the day has 25 hours.
        QTest::newRow("DST fall back")
            << "Europe/Berlin"
            << QStringList{"2026-10-25T00:30:00Z 100 1", "2026-10-25T01:30:00Z 200 2",
                           "2026-10-25T22:59:59Z 300 3", "2026-10-25T23:00:00Z 50 5"}
            << QStringList{"2026-10-25 600 6", "2026-10-26 50 5"}
            << QStringList{"2026-10-25T02:00:00+02:00 100 1", "2026-10-25T02:00:00+01:00 200 2",
                           "2026-10-25T23:00:00+01:00 300 3", "2026-10-26T00:00:00+01:00 50 5"};
        QTest::newRow("DST spring forward, New York")
            << "America/New_York"
            << QStringList{"2026-03-08T06:59:00Z 10 0", "2026-03-08T07:00:00Z 20 0",
                           "2026-03-09T03:59:59Z 30 0", "2026-03-09T04:00:00Z 40 0"}
            << QStringList{"2026-03-08 60 0", "2026-03-09 40 0"}
            << QStringList{"2026-03-08T01:00:00-05:00 10 0", "2026-03-08T03:00:00-04:00 20 0",
                           "2026-03-08T23:00:00-04:00 30 0", "2026-03-09T00:00:00-04:00 40 0"};
        // Just past midnight the clock is set back 20 minutes, then runs on.
        QTest::newRow("clock set back across midnight")
            << "Europe/Berlin"
            << QStringList{"2026-12-16T23:10:00Z 100 1", "2026-12-16T22:50:00Z 200 2",
                           "2026-12-16T23:20:00Z 300 3"}
            << QStringList{"2026-12-16 200 2", "2026-12-17 400 4"}
            << QStringList{"2026-12-16T23:00:00+01:00 200 2", "2026-12-17T00:00:00+01:00 400 4"};
        QTest::newRow("clock set back a day")
            << "Europe/Berlin"
            << QStringList{"2026-12-17T10:00:00Z 100 1", "2026-12-16T10:00:00Z 200 2",
                           "2026-12-16T10:00:01Z 300 3"}
            << QStringList{"2026-12-16 500 5", "2026-12-17 100 1"}
            << QStringList{"2026-12-16T11:00:00+01:00 500 5", "2026-12-17T11:00:00+01:00 100 1"};
        // The machine moves to another zone: its day counts at the latest a minute later.
        QTest::newRow("new time zone") << "Europe/Berlin"
                                       << QStringList{"2026-12-16T23:30:00Z 100 1",
                                                      "2026-12-16T23:31:01Z 200 2 America/New_York"}
                                       << QStringList{"2026-12-16 200 2", "2026-12-17 100 1"}
                                       << QStringList{"2026-12-17T00:00:00+01:00 300 3"};
        // A suspend over two nights: the reading after it sees everything.
        QTest::newRow("gap") << "Europe/Berlin"
                             << QStringList{"2026-12-16T21:00:00Z 100 1",
                                            "2026-12-18T08:00:00Z 5000 50"}
                             << QStringList{"2026-12-16 100 1", "2026-12-18 5000 50"}
                             << QStringList{"2026-12-16T22:00:00+01:00 100 1",
                                            "2026-12-18T09:00:00+01:00 5000 50"};
        // Three nights: the days keep everything, the hours only the last two days.
        QTest::newRow("gap past the hours kept")
            << "Europe/Berlin"
            << QStringList{"2026-12-13T21:00:00Z 100 1", "2026-12-17T08:00:00Z 5000 50"}
            << QStringList{"2026-12-13 100 1", "2026-12-17 5000 50"}
            << QStringList{"2026-12-17T09:00:00+01:00 5000 50"};
    }

    // A day has as many hours as its clock shows, each its own instant.
    void hoursOfADay_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("plain") << "Europe/Berlin" << QDate(2026, 12, 17) << 24
                               << "2026-12-16T23:00:00Z"
                               << "2026-12-17T22:00:00Z";
        QTest::newRow("23 hours") << "Europe/Berlin" << QDate(2026, 3, 29) << 23
                                  << "2026-03-28T23:00:00Z"
                                  << "2026-03-29T21:00:00Z";
        QTest::newRow("25 hours") << "Europe/Berlin" << QDate(2026, 10, 25) << 25
                                  << "2026-10-24T22:00:00Z"
                                  << "2026-10-25T22:00:00Z";
        // Windows knows this zone by its older name.
        QTest::newRow("half an hour off UTC")
            << "Asia/Kolkata Asia/Calcutta" << QDate(2026, 12, 17) << 24 << "2026-12-16T18:30:00Z"
            << "2026-12-17T17:30:00Z";
    }
    void hoursOfADay() {
        QFETCH(QString, zone);
        QFETCH(QDate, day);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QTimeZone tz;
        for (const QString& name : zone.split(' '))
            if (!tz.isValid())
                tz = QTimeZone(name.toLatin1());
        QVERIFY2(tz.isValid(), qPrintable(zone));
        const QList<qint64> hours = UsageHour::hoursOf(day, tz);
        QCOMPARE(hours.size(), count);
        const auto utc = [](qint64 ms) {
            return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate);
        };
        QCOMPARE(utc(hours.first()), first);
        QCOMPARE(utc(hours.last()), last);
        for (int i = 1; i < hours.size(); ++i)
            QCOMPARE(hours[i] - hours[i - 1], UsageHour::HourMs);
        // Counting back from the day's last hour gives the same hours.
        QList<qint64> back = UsageHour::lastHours(hours.last() + 59 * 60'000, count, tz);
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, hours);
    }
    void daysSumToTheBytesFed() {
        QFETCH(QString, zone);
        QFETCH(QStringList, readings);
        QFETCH(QStringList, days);
        QFETCH(QStringList, hours);
        // Written after every reading and only at the end: the store adds up the same.
        for (const bool writeEach : {false, true}) {
            Program p;
            qint64 fedIn = 0, fedOut = 0;
            for (const QString& reading : readings) {
                const QStringList f = reading.split(' ');
                // A fourth field is the zone the machine has moved to.
                p.wall.setUtc(f[0], QTimeZone((f.size() > 3 ? f[3] : zone).toLatin1()));
                p.recorder.record("eth0", f[1].toLongLong(), f[2].toLongLong());
                fedIn += f[1].toLongLong();
                fedOut += f[2].toLongLong();
                if (writeEach)
                    QVERIFY(p.recorder.flush());
            }
            QVERIFY(p.recorder.flush());
            QVERIFY(p.recorder.pending().isEmpty());
            QStringList got;
            qint64 sumIn = 0, sumOut = 0;
            for (const auto& [key, sums] : p.store.days) {
                got << QStringLiteral("%1 %2 %3")
                           .arg(key.first.toString(Qt::ISODate))
                           .arg(sums.first)
                           .arg(sums.second);
                sumIn += sums.first;
                sumOut += sums.second;
            }
            QCOMPARE(got, days);
            QCOMPARE(sumIn, fedIn);
            QCOMPARE(sumOut, fedOut);
            got.clear();
            for (const auto& [key, sums] : p.store.hours)
                got << QStringLiteral("%1 %2 %3")
                           .arg(UsageHour::local(key.first, QTimeZone(zone.toLatin1()))
                                    .toString(Qt::ISODate))
                           .arg(sums.first)
                           .arg(sums.second);
            QCOMPARE(got, hours);
        }
    }

    // A failing store keeps every byte for the next write and says so once.
    void failedWritesKeepTheBytes() {
        Program p;
        p.store.failure = "the disk is full";
        p.recorder.record("eth0", 100, 10);
        QVERIFY(!p.recorder.flush());
        p.recorder.record("eth0", 200, 20);
        p.recorder.record("wlan0", 5, 0);
        QVERIFY(!p.recorder.flush());
        QCOMPARE(p.boxes.texts(), QStringList{"the disk is full"});
        // What the window reads includes what is not written yet.
        QCOMPARE(p.recorder.rows(QDate()).size(), 2);
        p.store.failure.clear();
        QVERIFY(p.recorder.flush());
        QCOMPARE(p.store.days.at({QDate(2026, 12, 17), "eth0"}), std::make_pair(300LL, 30LL));
        QCOMPARE(p.store.days.at({QDate(2026, 12, 17), "wlan0"}), std::make_pair(5LL, 0LL));
        // A later failure is told again.
        p.store.failure = "locked";
        p.recorder.record("eth0", 1, 1);
        QVERIFY(!p.recorder.flush());
        QCOMPARE(p.boxes.texts().size(), 2);
    }

    // A new file started in place of a broken one is told once, by a write or by a read.
    void newFileToldOnce() {
        Program p;
        p.store.notice = "moved aside";
        p.recorder.record("eth0", 1, 0);
        QVERIFY(p.recorder.flush());
        p.recorder.rows(QDate());
        p.store.notice = "moved aside again";
        QString problem = "?";
        QCOMPARE(p.recorder.rows(QDate(), &problem).size(), 1);
        QVERIFY(problem.isEmpty());
        QVERIFY(p.recorder.flush());
        QCOMPARE(p.boxes.texts(), (QStringList{"moved aside", "moved aside again"}));
    }

    // Counters are untrusted: negative amounts, no adapter and empty readings add nothing, and
    // an empty ledger costs no write once the day and the read are recorded.
    void nothingToRecord() {
        Program p;
        QVERIFY(p.recorder.flush()); // the day measured, the first read kept
        QCOMPARE(p.store.writes, 1);
        p.recorder.record("eth0", -5, -1);
        p.recorder.record("", 100, 100);
        p.recorder.record("eth0", 0, 0);
        QVERIFY(p.recorder.pending().isEmpty());
        QVERIFY(p.recorder.flush());
        QCOMPARE(p.store.writes, 1);
        p.recorder.record("eth0", -5, 7);
        QCOMPARE(p.recorder.pending().pending(), (UsageRows{{"eth0", QDate(2026, 12, 17), 0, 7}}));
    }

    // The write timer is at most a minute, and a quiet flush (the program ending) says nothing.
    void timerAndQuietFlush() {
        Program p;
        QVERIFY(p.recorder.timer().interval() <= 60'000);
        p.recorder.start();
        QVERIFY(p.recorder.timer().isActive());
        p.store.failure = "read-only";
        p.recorder.record("eth0", 1, 0);
        QVERIFY(!p.recorder.flush(true));
        QVERIFY(p.boxes.shown.isEmpty());
    }

    // What passed while the meter was closed is counted at its start, on that day and as a gap,
    // with the read that saw it kept as the next baseline; a read that fails counts nothing and
    // keeps the baseline; the next boot counts whole counters.
    void closedTimeIsCounted() {
        Program p;
        p.wall.at = QDateTime(QDate(2026, 12, 17), QTime(22, 10), QTimeZone::utc());
        p.counters.rows = {{"eth0", 2, 1'000, 100, true}, {"br0", 5, 50, 50, false}};
        p.recorder.start();
        QCOMPARE(p.store.days.size(), std::size_t(0)); // the first read is the baseline
        QCOMPARE(p.store.measured, (QSet<QDate>{QDate(2026, 12, 17)}));
        const qint64 evening = p.wall.msecsSinceEpoch();

        // Closed for the night; the next morning another copy starts from what was kept.
        p.wall.at = QDateTime(QDate(2026, 12, 18), QTime(8, 2), QTimeZone::utc());
        p.counters.rows = {{"eth0", 2, 51'000, 2'100, true}, {"br0", 5, 50, 50, false}};
        FakeBootIdentity boot;
        UsageRecorder morning(p.mod, p.store, p.wall, p.counters, boot);
        morning.start();
        const QDate day(2026, 12, 18);
        QCOMPARE(p.store.days.at({day, "eth0"}), std::make_pair(qint64(50'000), qint64(2'000)));
        QCOMPARE(p.store.gaps,
                 (UsageGaps{{"eth0", day, evening, p.wall.msecsSinceEpoch(), 50'000, 2'000}}));
        QCOMPARE(p.store.baseline.adapters["eth0"].download, quint64(51'000));
        QCOMPARE(p.store.virtualAdapters, (QSet<QString>{"br0"}));
        // In the hours: on the hour of the read that saw the bytes; the night is not measured.
        const qint64 morningHour = UsageHour::startOf(p.wall.now());
        QCOMPARE(p.store.hours.at({morningHour, "eth0"}),
                 std::make_pair(qint64(50'000), qint64(2'000)));
        QCOMPARE(p.store.measuredHours,
                 (QSet<qint64>{UsageHour::startOf(evening, 0), morningHour}));

        p.counters.failing = true;
        QVERIFY(morning.flush());
        QCOMPARE(p.store.baseline.adapters["eth0"].download, quint64(51'000));
        p.counters.failing = false;

        // A reboot: the counters start over and all of them passed since.
        boot.id = "boot-2";
        p.counters.rows = {{"eth0", 2, 700, 70, true}};
        QVERIFY(morning.flush());
        QCOMPARE(p.store.days.at({day, "eth0"}), std::make_pair(qint64(50'700), qint64(2'070)));
    }
};

QTEST_GUILESS_MAIN(TestUsageLedger)
#include "tst_usageledger.moc"
