#include "app/ModWiretach.h"
#include "support/FakeAdapterCounters.h"
#include "support/FakeBootIdentity.h"
#include "support/FakeClock.h"
#include "support/FakeIfTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeUsageStore.h"
#include "support/FakeWallClock.h"
#include "usage/UsageCsv.h"
#include "usage/UsageForecast.h"
#include "usage/UsageLimit.h"
#include "usage/UsageRecorder.h"
#include "usage/UsageReport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// What the Usage window and the export make of a fixed history, and the monthly limit.
class TestUsageReport : public QObject {
    Q_OBJECT

    const QDate today{2026, 12, 17};
    const UsageRows rows = {
        {"eth0", QDate(2025, 12, 31), 7, 7},   // 12 months back: outside both
        {"eth0", QDate(2026, 1, 1), 1000, 10}, // the oldest of the 12 months
        {"eth0", QDate(2026, 11, 16), 500, 5}, // 32 days back: November only
        {"eth0", QDate(2026, 11, 17), 300, 3}, // 30 days back: the oldest of the 31 days
        {"wlan0", QDate(2026, 11, 17), 20, 2}, {"eth0", QDate(2026, 12, 17), 4096, 1024},
        {"eth0", QDate(2026, 12, 18), 9, 9}, // after today: the clock was set back
    };

private Q_SLOTS:
    void report_data() {
        QTest::addColumn<QString>("adapter");
        QTest::addColumn<qint64>("todayTotal");
        QTest::addColumn<qint64>("oldestDayDown");
        QTest::addColumn<qint64>("novemberDown");
        QTest::addColumn<qint64>("januaryDown");
        QTest::newRow("eth0") << "eth0" << qint64(5120) << qint64(300) << qint64(800)
                              << qint64(1000);
        QTest::newRow("wlan0") << "wlan0" << qint64(0) << qint64(20) << qint64(20) << qint64(0);
        QTest::newRow("all") << "" << qint64(5120) << qint64(320) << qint64(820) << qint64(1000);
    }
    void report() {
        QFETCH(QString, adapter);
        QFETCH(qint64, todayTotal);
        QFETCH(qint64, oldestDayDown);
        QFETCH(qint64, novemberDown);
        QFETCH(qint64, januaryDown);
        const UsageReport r(rows, adapter, today);
        QCOMPARE(r.days().size(), 31);
        QCOMPARE(r.months().size(), 12);
        QCOMPARE(r.days().first().date, today);
        QCOMPARE(r.days().first().total(), todayTotal);
        QCOMPARE(r.days().last().date, QDate(2026, 11, 17));
        QCOMPARE(r.days().last().download, oldestDayDown);
        QCOMPARE(r.months().first().date, QDate(2026, 12, 1));
        QCOMPARE(r.months()[1].download, novemberDown);
        QCOMPARE(r.months().last().date, QDate(2026, 1, 1));
        QCOMPARE(r.months().last().download, januaryDown);
        // Days between carry nothing.
        QCOMPARE(r.days()[5].total(), qint64(0));
        QVERIFY(UsageReport::firstDayNeeded(today) <= QDate(2026, 1, 1));
    }

    void csv() {
        const UsageRows some = {{"eth0", QDate(2026, 12, 17), 4096, 1024},
                                {"my \"wifi\", 5 GHz", QDate(2026, 11, 17), 20, 2},
                                {"eth0", QDate(2026, 11, 17), 9007199254740993LL, 0}};
        QCOMPARE(UsageCsv::text(some),
                 QStringLiteral("date,adapter,download_bytes,upload_bytes,total_bytes\r\n"
                                "2026-11-17,eth0,9007199254740993,0,9007199254740993\r\n"
                                "2026-11-17,\"my \"\"wifi\"\", 5 GHz\",20,2,22\r\n"
                                "2026-12-17,eth0,4096,1024,5120\r\n"));
        QCOMPARE(UsageCsv::text({}), UsageCsv::header() + "\r\n");
        // Names a spreadsheet would run as formulas are kept as text.
        const UsageRows formulas = {{"=HYPERLINK(\"x\")", QDate(2026, 1, 1), 1, 1},
                                    {"@wg0", QDate(2026, 1, 2), 1, 1},
                                    {"-tun", QDate(2026, 1, 3), 1, 1}};
        QCOMPARE(UsageCsv::text(formulas),
                 QStringLiteral("date,adapter,download_bytes,upload_bytes,total_bytes\r\n"
                                "2026-01-01,\"'=HYPERLINK(\"\"x\"\")\",1,1,2\r\n"
                                "2026-01-02,'@wg0,1,1,2\r\n"
                                "2026-01-03,'-tun,1,1,2\r\n"));
    }

    void periodStart_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<QDate>("start");
        QTest::newRow("1st") << QDate(2026, 12, 17) << 1 << QDate(2026, 12, 1);
        QTest::newRow("on the day") << QDate(2026, 12, 15) << 15 << QDate(2026, 12, 15);
        QTest::newRow("day before") << QDate(2026, 12, 14) << 15 << QDate(2026, 11, 15);
        QTest::newRow("across the year") << QDate(2027, 1, 3) << 15 << QDate(2026, 12, 15);
        QTest::newRow("31st in April") << QDate(2026, 4, 30) << 31 << QDate(2026, 4, 30);
        QTest::newRow("31st, March") << QDate(2026, 4, 29) << 31 << QDate(2026, 3, 31);
        QTest::newRow("30th, February") << QDate(2026, 3, 1) << 30 << QDate(2026, 2, 28);
        QTest::newRow("29th, leap year") << QDate(2028, 2, 29) << 29 << QDate(2028, 2, 29);
    }
    void periodStart() {
        QFETCH(QDate, day);
        QFETCH(int, firstDay);
        QFETCH(QDate, start);
        QCOMPARE(UsageLimit::periodStart(day, firstDay), start);
    }

    void shareToAnnounce_data() {
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("announced");
        QTest::addColumn<int>("share");
        QTest::newRow("no limit") << qint64(5) << qint64(0) << 0 << 0;
        QTest::newRow("below 90") << qint64(899) << qint64(1000) << 0 << 0;
        QTest::newRow("90") << qint64(900) << qint64(1000) << 0 << 90;
        QTest::newRow("90 again") << qint64(950) << qint64(1000) << 90 << 0;
        QTest::newRow("100 after 90") << qint64(1000) << qint64(1000) << 90 << 100;
        QTest::newRow("straight to 100") << qint64(5000) << qint64(1000) << 0 << 100;
        QTest::newRow("100 again") << qint64(5000) << qint64(1000) << 100 << 0;
        QTest::newRow("huge limit")
            << qint64(8301034833169298227LL) << qint64(9223372036854775807LL) << 0 << 90;
    }
    void shareToAnnounce() {
        QFETCH(qint64, used);
        QFETCH(qint64, limit);
        QFETCH(int, announced);
        QFETCH(int, share);
        QCOMPARE(UsageLimit::shareToAnnounce(used, limit, announced), share);
    }

    // The month at the pace of the days measured: days never read are left out of the pace,
    // today counts as far as it has gone, and a pace from less than a day is none.
    void forecast_data() {
        // measured: "first-day last-day bytes-a-day" in December (UTC); now: the time of the
        // forecast; today: bytes read today so far; days: the days measured, today included.
        QTest::addColumn<QString>("measured");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("todayBytes");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("until");
        QTest::addColumn<qint64>("total"); // -1: none
        QTest::addColumn<int>("days");
        const QTimeZone utc = QTimeZone::utc();
        const QDate dec1(2026, 12, 1), jan1(2027, 1, 1);
        QTest::newRow("steady") << "1 10 1000" << QDateTime(QDate(2026, 12, 11), QTime(0, 0), utc)
                                << qint64(0) << dec1 << jan1 << qint64(31000) << 11;
        // Half the days unknown: not a month at half the pace.
        QTest::newRow("unknown days are no zeros")
            << "1 5 1000" << QDateTime(QDate(2026, 12, 11), QTime(0, 0), utc) << qint64(0) << dec1
            << jan1 << qint64(26000) << 6;
        QTest::newRow("today as far as it has gone")
            << "1 10 1000" << QDateTime(QDate(2026, 12, 11), QTime(12, 0), utc) << qint64(500)
            << dec1 << jan1 << qint64(31000) << 11;
        QTest::newRow("half a day is too little")
            << "" << QDateTime(QDate(2026, 12, 1), QTime(12, 0), utc) << qint64(100) << dec1 << jan1
            << qint64(-1) << 0;
        // A limit's month from the 15th: the days before it belong to the month before.
        QTest::newRow("limit month")
            << "1 14 1000" << QDateTime(QDate(2026, 12, 17), QTime(0, 0), utc) << qint64(0)
            << QDate(2026, 12, 15) << QDate(2027, 1, 15) << qint64(31000) << 3;
        QTest::newRow("now outside the period")
            << "1 10 1000" << QDateTime(QDate(2027, 1, 2), QTime(0, 0), utc) << qint64(0) << dec1
            << jan1 << qint64(-1) << 0;
    }
    void forecast() {
        QFETCH(QString, measured);
        QFETCH(QDateTime, now);
        QFETCH(qint64, todayBytes);
        QFETCH(QDate, from);
        QFETCH(QDate, until);
        QFETCH(qint64, total);
        QFETCH(int, days);
        UsageHistory h;
        const QStringList m = measured.split(' ', Qt::SkipEmptyParts);
        for (int d = m.value(0).toInt(); !m.isEmpty() && d <= m[1].toInt(); ++d) {
            // Every fourth byte uploaded; a bridge's bytes also crossed a card: not counted.
            const qint64 bytes = m[2].toLongLong();
            h.rows.append({"eth0", QDate(2026, 12, d), bytes - bytes / 4, bytes / 4});
            h.rows.append({"br0", QDate(2026, 12, d), 7777, 7777});
            h.measured.insert(QDate(2026, 12, d));
        }
        h.virtualAdapters = {"br0"};
        h.measured.insert(now.date());
        h.rows.append({"eth0", now.date(), todayBytes, 0});
        // The measured days from 15 December on, for the limit's month.
        if (from.day() == 15)
            for (int d = 15; d < now.date().day(); ++d) {
                h.rows.append({"eth0", QDate(2026, 12, d), 1000, 0});
                h.measured.insert(QDate(2026, 12, d));
            }
        const std::optional<UsageForecast> f = UsageForecast::of(h, QString(), from, until, now);
        QCOMPARE(f ? f->total() : -1, total);
        if (f) {
            QCOMPARE(f->daysMeasured, days);
            // One adapter alone: the bridge, left out of the cards, at its own pace.
            const auto bridge = UsageForecast::of(h, "br0", from, until, now);
            QVERIFY(bridge);
            QCOMPARE(bridge->download > 7777, from.day() == 1);
        }
    }

    // Heading past the limit is told once that month, before the 90 % notice, which still
    // follows; the tray's line tells use and forecast.
    void forecastPastTheLimitTold() {
        QTemporaryDir dir;
        FakeIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        FakeUsageStore store;
        FakeWallClock wall;
        wall.at = QDateTime(QDate(2026, 12, 17), QTime(12, 0), QTimeZone::utc());
        ModWiretach mod(table, boxes, clock, dir.path());
        mod.settings.UsageLimitMB = 1;
        mod.settings.UsageLimitDay = 15;
        FakeAdapterCounters counters;
        FakeBootIdentity boot;
        UsageRecorder recorder(mod, store, wall, counters, boot);
        QStringList told;
        connect(&recorder, &UsageRecorder::limitReached,
                [&](const QString& title, const QString&) { told << title; });
        for (const int d : {15, 16}) {
            store.days[{QDate(2026, 12, d), "eth0"}] = {100'000, 0};
            store.measured.insert(QDate(2026, 12, d));
        }
        recorder.record("eth0", 50'000, 0);
        QVERIFY(recorder.flush());
        // 250,000 bytes in 2.5 days: 100,000 a day, far past 1 MB by the 14th of January.
        QCOMPARE(told, QStringList{"Heading past the monthly limit"});
        QVERIFY2(recorder.limitLine().contains("at this pace"), qPrintable(recorder.limitLine()));
        recorder.record("eth0", 1, 0);
        QVERIFY(recorder.flush());
        QCOMPARE(told.size(), 1);
        recorder.record("eth0", 700'000, 0);
        QVERIFY(recorder.flush());
        QCOMPARE(told.last(), QStringLiteral("90% of the monthly limit used"));
        mod.settings.UsageLimitMB = 0;
        recorder.record("eth0", 1, 0);
        QVERIFY(recorder.flush());
        QVERIFY(recorder.limitLine().isEmpty());
    }

    // A day's hours, newest first, of one adapter or of the cards; hours never read are no
    // zeros; the repeated hour of a clock set back is two lines.
    void hours() {
        const QTimeZone berlin("Europe/Berlin");
        // 03:00 CEST on 25 October 2026 becomes 02:00 CET.
        const qint64 firstTwo = QDateTime(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC)
                                    .toMSecsSinceEpoch(); // 02:00 CEST, the first of the two
        const qint64 secondTwo = firstTwo + UsageHour::HourMs;
        UsageHistory h;
        h.hours = {{"eth0", firstTwo, 10, 1}, {"eth0", secondTwo, 20, 2}, {"br0", secondTwo, 5, 5}};
        h.virtualAdapters = {"br0"};
        h.measuredHours = {firstTwo - UsageHour::HourMs};
        const QList<UsageTotal> all =
            UsageReport::hours(h, QString(), secondTwo + 30 * 60'000, 4, berlin);
        QCOMPARE(all.size(), 4);
        QCOMPARE(all[0].startMs, secondTwo);
        QCOMPARE(all[0].download, qint64(20)); // the bridge is no card
        QCOMPARE(all[1].startMs, firstTwo);
        QCOMPARE(UsageHour::local(all[0].startMs, berlin).time(),
                 UsageHour::local(all[1].startMs, berlin).time());
        QCOMPARE(all[1].upload, qint64(1));
        QVERIFY(all[2].measured);
        QVERIFY(!all[3].measured);
        const QList<UsageTotal> bridge =
            UsageReport::hours(h, "br0", secondTwo + 30 * 60'000, 2, berlin);
        QCOMPARE(bridge[0].total(), qint64(10));
        QCOMPARE(bridge[1].total(), qint64(0));
        QVERIFY(bridge[1].measured);
    }

    // The tray tells each share once a month, also across a restart; a new month starts over.
    void limitNotifiesOnce() {
        QTemporaryDir dir;
        FakeIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        FakeUsageStore store;
        FakeWallClock wall;
        wall.at = QDateTime(QDate(2026, 12, 17), QTime(12, 0));
        QStringList told;
        auto run = [&](const std::function<void(UsageRecorder&)>& steps) {
            ModWiretach mod(table, boxes, clock, dir.path());
            mod.settings.UsageLimitMB = 1; // 1,048,576 bytes
            mod.settings.UsageLimitDay = 15;
            FakeAdapterCounters counters;
            FakeBootIdentity boot;
            UsageRecorder recorder(mod, store, wall, counters, boot);
            connect(&recorder, &UsageRecorder::limitReached,
                    [&](const QString& title, const QString&) { told << title; });
            steps(recorder);
        };
        run([&](UsageRecorder& r) {
            // Before the 15th: another month.
            store.days[{QDate(2026, 12, 14), "eth0"}] = {1048576, 0};
            r.record("eth0", 900000, 0);
            r.flush();
            QVERIFY(told.isEmpty());
            r.record("wlan0", 0, 50000); // all adapters count: 950,000 bytes
            r.flush();
            r.flush();
            QCOMPARE(told, QStringList{"90% of the monthly limit used"});
        });
        run([&](UsageRecorder& r) {
            r.flush();
            QCOMPARE(told.size(), 1);
            r.record("eth0", 100000, 0);
            r.flush();
            r.flush();
            QCOMPARE(told.last(), QStringLiteral("Monthly limit reached"));
            QCOMPARE(told.size(), 2);
        });
        run([&](UsageRecorder& r) {
            wall.at = QDateTime(QDate(2027, 1, 15), QTime(0, 1));
            r.record("eth0", 2000000, 0);
            r.flush();
            QCOMPARE(told.size(), 3);
            QCOMPARE(told.last(), QStringLiteral("Monthly limit reached"));
        });
    }
};

QTEST_GUILESS_MAIN(TestUsageReport)
#include "tst_usagereport.moc"
