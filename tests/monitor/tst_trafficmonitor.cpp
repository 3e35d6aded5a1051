/*
 * Runs the traffic monitor's tick by hand and checks rates, maxima, averages, totals and the
 * values sent to the graph. Each test moves the fake clock, sets the adapter's counters and then
 * calls Timer1_Timer(), which reads the adapter and returns the figures; the clock has to move
 * first because rates divide by the measured time. One fixture reads through the interface table
 * with 32-bit counters, the other through a reader that can also give 64-bit ones. A first reading
 * serves as the base, so most cases need two ticks before a rate appears.
 */
#include "app/ModWiretach.h"
#include "monitor/TrafficMonitor.h"
#include "support/FakeClock.h"
#include "support/FakeGraphFeed.h"
#include "support/FakeIfCounterReader.h"
#include "support/FakeIfTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeRouteWatcher.h"
#include "support/SystemWait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using History = QList<float>;

// One tick of a one-adapter source and what it must show: the same counter value feeds both
// directions, so every figure is checked in and out.
struct SourceTick {
    // When false, the adapter is taken out of the reader for this tick, and index and counter are
    // not used.
    bool present = true;
    // A different index marks another interface under the same name, whose counter started anew,
    // even if it reads higher than the old one.
    quint32 index = 1;
    quint64 counter = 0;
    // In KB of 1024 octets per second: 102,400 octets in the one second between ticks make 100.
    float rate = 0;
    float max = 0;
    float avg = 0;
    // Octets counted from the first reading on; that reading itself adds nothing.
    qint64 sinceStart = 0;
    // What the counter has reached, with 2^32 added for a 32-bit wrap; after a restart it begins
    // again from the new counter.
    qint64 session = 0;
};
using SourceTicks = QList<SourceTick>;
// Lets the list travel through the test table, from addColumn() to QFETCH.
Q_DECLARE_METATYPE(SourceTicks)

// The tick against an in-memory table, a hand-moved clock and a recording graph.
class TestTrafficMonitor : public QObject {
    Q_OBJECT

    struct Fixture {
        // The members are built in this order and destroyed in reverse, so the folder and the
        // fakes are there before mod and monitor and outlive them.
        QTemporaryDir dir;
        FakeIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        ModWiretach mod{table, boxes, clock, dir.path()};
        FakeGraphFeed graph;
        TrafficMonitor monitor{mod, graph};

        Fixture() {
            // A 1 Gbit/s link: a 32-bit counter that drops by more than it carries restarted.
            table.rows = {
                {"lo", 0, 0}, {"eth0", 0, 0, -1, 0, 1'000'000'000}, {"eth1", 5'000'000, 7'000'000}};
            // Must match a row's name. That row is at index 1, where mends() takes it out and puts
            // it back.
            mod.settings.InterfaceDescription = QStringLiteral("eth0");
            mod.settings.Speed = 2;
            // The average covers the whole history; averages() lowers this to cover only its
            // newest part.
            mod.settings.Average = 100;
            mod.settings.ShowGraphIn = mod.settings.ShowGraphOut = true;
            // This sets the interval without starting the timer, so no tick comes unless a test
            // calls for it.
            monitor.setInterval(1000);
        }
        TickFigures tickAfter(double ms, qint64 in, qint64 out = 0) {
            // The casts make the counters 32 bits wide, so callers that go past 2^32 have to pass
            // the wrapped value.
            clock.advanceMs(ms);
            table.setCounters("eth0", std::uint32_t(in), std::uint32_t(out));
            return monitor.Timer1_Timer();
        }
        // A tick with no adapter in the table, so the rates stay as they were (0 at first).
        TickFigures tickOnHistory(const History& before) {
            table.rows.clear();
            // Only the incoming history is replaced. The tick drops the first element and appends
            // a 0, so a value given at index 2 is judged at index 1.
            monitor.m_stats.HistoryIn.assign(before.begin(), before.end());
            return monitor.Timer1_Timer();
        }
    };

    // The tick reading one adapter through a reader the test sets.
    struct ReaderFixture {
        QTemporaryDir dir;
        // With a reader set, the table is here to show that it stays unread: sourceReadings()
        // expects 0 calls.
        FakeIfTable table;
        FakeIfCounterReader reader;
        FakeMessageBoxes boxes;
        FakeClock clock;
        FakeRouteWatcher routes;
        ModWiretach mod{table, boxes, clock, dir.path(), &reader, &routes};
        FakeGraphFeed graph;
        TrafficMonitor monitor{mod, graph};

        ReaderFixture() {
            mod.settings.InterfaceDescription = QStringLiteral("eth0");
            mod.settings.Speed = 2;
            mod.settings.Average = 100;
            mod.settings.ShowGraphIn = mod.settings.ShowGraphOut = true;
            // With Speed 2 this gives N = 5, a history of six elements.
            graph.width = 10;
            monitor.setInterval(1000);
        }
    };

    // The mends: a first reading, a regular tick of 100 KB/s, then the case's tick, then one
    // more regular tick, which must show 100 KB/s again.
    enum Action {
        // The case lies in the counter or the elapsed time alone.
        None,
        ResetTotals,
        // This and the next one call the same method; they differ in the setting they start from.
        ToWindowsTotals,
        ToSinceStart,
        NewAdapter,
        AdapterAway,
        ResetWhileAway
    };

private Q_SLOTS:
    void rateDividesByTheMeasuredInterval_data() {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<double>("elapsedMs");
        QTest::addColumn<qint64>("octets");
        QTest::addColumn<float>("rate");
        // 409,600 octets are 400 KB, over 2 s: 200 KB/s. The late tick has 170 KB in 1.7 s and the
        // early one 50 KB in 0.5 s, both 100 KB/s, where dividing by the set interval would give
        // 170 and 50.
        QTest::newRow("2-s refresh") << 2000 << 2000.0 << qint64(409'600) << 200.0f;
        QTest::newRow("tick 700 ms late") << 1000 << 1700.0 << qint64(174'080) << 100.0f;
        QTest::newRow("tick early") << 1000 << 500.0 << qint64(51'200) << 100.0f;
    }
    void rateDividesByTheMeasuredInterval() {
        QFETCH(int, intervalMs);
        QFETCH(double, elapsedMs);
        QFETCH(qint64, octets);
        QFETCH(float, rate);
        Fixture f;
        f.monitor.setInterval(intervalMs);
        // The counter stands at 1000 already, but with nothing to compare it to, the tick shows no
        // rate and no activity.
        const TickFigures first = f.tickAfter(0, 1000, 1000);
        QCOMPARE(first.RateIn, 0.0f);
        QVERIFY(!first.InActive);
        // The outgoing counter stays where it was, which keeps that direction at 0 and idle.
        const TickFigures t = f.tickAfter(elapsedMs, 1000 + octets, 1000);
        QCOMPARE(t.RateIn, rate);
        QCOMPARE(t.RateOut, 0.0f);
        QVERIFY(t.InActive && !t.OutActive);
        QCOMPARE(f.graph.value2.last(), double(rate));
        // The 1000 octets from before the first reading are not part of the total.
        QCOMPARE(t.PrevIn, octets);
    }

    void zeroSecondsComeBackAsOne() {
        Fixture f;
        // The argument goes in and out: the time passed in whole seconds, raised to 1 so that a
        // division by it is possible.
        qint32 seconds = 0;
        f.monitor.UpdateRates(seconds);
        QCOMPARE(seconds, 1);
        QCOMPARE(f.table.calls, 2); // one read of the table: size, then rows
    }

    void averages_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("average");
        QTest::addColumn<History>("before"); // the tick shifts and appends a rate of 0
        QTest::addColumn<float>("avg");
        // After the shift the history is 1, 0, 3, 0. Elements of 0 are left out of the count, so
        // the average is 4 / 2 and not 4 / 4. In the next row 0.25 + 0.5 stays 0.75 and is not
        // halved.
        QTest::newRow("1, 0, 3, 0 average 2") << 6.0 << 100 << History{9, 1, 0, 3} << 2.0f;
        QTest::newRow("small sum undivided") << 6.0 << 100 << History{9, 0.25f, 0.5f, 0} << 0.75f;
        // 101 elements are N = 100. The newest 25 % are indices 75 to 100, so of the two values
        // only the 4, moved from 76 to 75, is averaged.
        History wide(101, 0.0f);
        wide[75] = 100; // index 74 after the shift: outside 75..100
        wide[76] = 4;
        QTest::newRow("N 100, last 25 %") << 200.0 << 25 << wide << 4.0f;
    }
    void averages() {
        QFETCH(double, width);
        QFETCH(int, average);
        QFETCH(History, before);
        QFETCH(float, avg);
        Fixture f;
        f.graph.width = width;
        f.mod.settings.Average = average;
        const TickFigures t = f.tickOnHistory(before);
        // One element more than N, whatever the length was before: 4 for a width of 6 and 101 for
        // 200.
        QCOMPARE(qsizetype(f.monitor.stats().HistoryIn.size()), qsizetype(width / 2 + 1));
        QCOMPARE(t.AvgIn, avg);
        QCOMPARE(t.AvgOut, 0.0f);
    }

    void scale_data() {
        QTest::addColumn<float>("maxIn");
        QTest::addColumn<float>("maxOut");
        QTest::addColumn<bool>("showIn");
        QTest::addColumn<bool>("showOut");
        QTest::addColumn<qint32>("max");
        QTest::addColumn<qint16>("grid");
        // The scale is 1.1 times the sum of the maxima whose lines are shown: (50 + 30) * 1.1 =
        // 88, and 55 or 33 for one line alone. It never falls below 1 here, even without traffic.
        // A larger scale gets a smaller grid size, from 50 at 1 down to 2 at 4400.
        QTest::newRow("both lines") << 50.0f << 30.0f << true << true << 88 << qint16(9);
        QTest::newRow("no traffic") << 0.0f << 0.0f << true << true << 1 << qint16(50);
        QTest::newRow("download only") << 50.0f << 30.0f << true << false << 55 << qint16(20);
        QTest::newRow("upload only") << 50.0f << 30.0f << false << true << 33 << qint16(30);
        QTest::newRow("both hidden") << 50.0f << 30.0f << false << false << 1 << qint16(50);
        QTest::newRow("big") << 4000.0f << 0.0f << true << true << 4400 << qint16(2);
    }
    void scale() {
        QFETCH(float, maxIn);
        QFETCH(float, maxOut);
        QFETCH(bool, showIn);
        QFETCH(bool, showOut);
        QFETCH(qint32, max);
        QFETCH(qint16, grid);
        Fixture f;
        f.graph.width = 10; // N = 5
        f.mod.settings.ShowGraphIn = showIn;
        f.mod.settings.ShowGraphOut = showOut;
        // tickOnHistory() fills only the incoming side, so the outgoing one is set here. Both
        // peaks move to index 1, the first place that counts for the maximum.
        f.monitor.m_stats.HistoryOut = {0, 0, maxOut, 0, 0, 0};
        const TickFigures t = f.tickOnHistory({0, 0, maxIn, 0, 0, 0});
        // Hiding a line takes it out of the scale only; the figures still show its maximum.
        QCOMPARE(t.MaxIn, maxIn);
        QCOMPARE(t.MaxOut, maxOut);
        QCOMPARE(f.graph.max.last(), max);
        QCOMPARE(f.graph.gridSize.last(), grid);
    }

    void oldestElementIsNotAMaximum() {
        Fixture f;
        f.graph.width = 10;
        // The maximum skips index 0, so the 99 is gone from both the figure and the scale.
        const TickFigures t = f.tickOnHistory({0, 99, 0, 0, 0, 0}); // shifted to index 0
        QCOMPARE(t.MaxIn, 0.0f);
        QCOMPARE(f.graph.max.last(), 1);
    }

    void smallScaleKeepsTheGrid() {
        Fixture f;
        f.graph.width = 10;
        // 1.1 times the peak gives a scale of 8. When it then falls to 3, the scale follows but
        // the grid is not sent again.
        f.tickOnHistory({0, 0, 8.0f / 1.1f, 0, 0, 0});
        QCOMPARE(f.graph.max.last(), 8);
        QCOMPARE(f.graph.gridSize, QList<qint16>{45});
        f.tickOnHistory({0, 0, 3.0f / 1.1f, 0, 0, 0});
        QCOMPARE(f.graph.max.last(), 3);
        QCOMPARE(f.graph.gridSize, QList<qint16>{45}); // not set again
    }

    // The tick against one-adapter readings: 64-bit and 32-bit sources, wraps, restarts, an
    // adapter that leaves and returns. N = 5, the average over the whole history.
    void sourceReadings_data() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<quint64>("speed");
        QTest::addColumn<SourceTicks>("ticks");
        const quint64 two32 = quint64(1) << 32, two40 = quint64(1) << 40;
        // Three readings 102,400 octets apart, the first 51,200 below the given limit and the
        // second as far above it. A source cut to 32 bits would show a jump at 2^32.
        const auto passing = [](quint64 at) {
            return SourceTicks{
                {true, 1, at - 51'200, 0, 0, 0, 0, qint64(at - 51'200)},
                {true, 1, at + 51'200, 100, 100, 100, 102'400, qint64(at + 51'200)},
                {true, 1, at + 153'600, 100, 100, 100, 204'800, qint64(at + 153'600)}};
        };
        QTest::newRow("64-bit passes 2^32") << true << quint64(0) << passing(two32);
        QTest::newRow("64-bit passes 2^40") << true << quint64(0) << passing(two40);
        const quint64 mb = 1 << 20;
        // The counter goes from 2^32 - 524,288 to 524,288. The drop is taken as a wrap, and adding
        // 2^32 gives 1,048,576 octets, 1024 KB/s; the session total goes on beyond 2^32.
        QTest::newRow("32-bit wraps at 1 MB/s")
            << false << quint64(1'000'000'000)
            << SourceTicks{{true, 1, two32 - mb / 2, 0, 0, 0, 0, qint64(two32 - mb / 2)},
                           {true, 1, mb / 2, 1024, 1024, 1024, qint64(mb), qint64(two32 + mb / 2)},
                           {true, 1, mb * 3 / 2, 1024, 1024, 1024, qint64(2 * mb),
                            qint64(two32 + mb * 3 / 2)}};
        // 1.34 GB in one second, as a veth carries it.
        const quint64 gb = 1'340'000'000, from = 3'000'000'000;
        // 3,000,000,000 + 1,340,000,000 passes 2^32, so the second reading is only 45,032,704. On
        // a link this fast the drop still counts as a wrap.
        const float fast = float(gb / 1024.0);
        QTest::newRow("32-bit wraps at 10 Gbit/s")
            << false << quint64(10'000'000'000)
            << SourceTicks{
                   {true, 1, from, 0, 0, 0, 0, qint64(from)},
                   {true, 1, (from + gb) % two32, fast, fast, fast, qint64(gb), qint64(from + gb)},
                   {true, 1, (from + 2 * gb) % two32, fast, fast, fast, qint64(2 * gb),
                    qint64(from + 2 * gb)}};
        // Read as a wrap, the drop to 51,200 would mean about 3.3 billion octets in a second, but
        // 1 Gbit/s carries 125 million. So it is a restart: the 51,200 count from 0, giving 50
        // KB/s, an average of (100 + 50) / 2 and a total of 153,600.
        QTest::newRow("restart") << false << quint64(1'000'000'000)
                                 << SourceTicks{{true, 1, 1'000'000'000, 0, 0, 0, 0, 1'000'000'000},
                                                {true, 1, 1'000'102'400, 100, 100, 100, 102'400,
                                                 1'000'102'400},
                                                {true, 1, 51'200, 50, 100, 75, 153'600, 51'200}};
        // Gone: 0 on every tick, the totals kept; back with a new index: a restart, no spike.
        const SourceTicks live = {{true, 1, 1000, 0, 0, 0, 0, 1000},
                                  {true, 1, 103'400, 100, 100, 100, 102'400, 103'400}};
        // The rate is 0 at once, while the maximum and the average still hold the 100 that is in
        // the history.
        const SourceTick gone = {false, 0, 0, 0, 100, 100, 102'400, 103'400};
        // The new counter is added whole, 102,400 + 4096 = 106,496, without showing a rate for it.
        // The tick after that measures from 4096 and is regular again.
        QTest::newRow("gone, back with a new index below the old counter")
            << true << quint64(0)
            << (live + SourceTicks{gone,
                                   gone,
                                   {true, 2, 4096, 0, 100, 100, 106'496, 4096},
                                   {true, 2, 106'496, 100, 100, 100, 208'896, 106'496}});
        // Here the counter is higher than before, so only the index tells of the restart: all
        // 500,000 octets are added and not just the difference to 103,400.
        QTest::newRow("gone, back with a new index above the old counter")
            << false << quint64(1'000'000'000)
            << (live + SourceTicks{gone,
                                   {true, 2, 500'000, 0, 100, 100, 602'400, 500'000},
                                   {true, 2, 602'400, 100, 100, 100, 704'800, 602'400}});
        // Renamed away and back: the same interface, which counted on meanwhile.
        QTest::newRow("renamed away and back")
            << true << quint64(0)
            << (live + SourceTicks{gone,
                                   {true, 1, 410'600, 0, 100, 100, 409'600, 410'600},
                                   {true, 1, 513'000, 100, 100, 100, 512'000, 513'000}});
        // Gone for longer than the graph is wide: Maximum and Average fall to 0.
        QTest::newRow("gone for good")
            << true << quint64(0)
            << (live + SourceTicks{gone,
                                   gone,
                                   gone,
                                   gone,
                                   // The maximum skips the oldest element, the average not.
                                   {false, 0, 0, 0, 0, 100, 102'400, 103'400},
                                   {false, 0, 0, 0, 0, 0, 102'400, 103'400}});
    }
    // Automatic reads the interface of the default route: a move to another interface takes no
    // rate on its first reading and the totals go on; no default route reads 0 and idle.
    void automaticFollowsTheDefaultRoute() {
        ReaderFixture f;
        f.mod.settings.Automatic = true;
        f.routes.active = QStringLiteral("eth0");
        // The two counters are far apart, so a difference taken across interfaces would be a plain
        // spike of some 49 million octets.
        std::uint64_t eth0 = 1'000'000, wlan0 = 50'000'000;
        const auto tick = [&](std::uint64_t addEth0, std::uint64_t addWlan0) {
            eth0 += addEth0;
            wlan0 += addWlan0;
            // The outgoing counter is half the incoming one, which tells the directions apart in
            // the checks. Both interfaces count on every tick, followed or not.
            f.reader.adapters["eth0"] = {true, 2, eth0, eth0 / 2, true, 0};
            f.reader.adapters["wlan0"] = {true, 3, wlan0, wlan0 / 2, true, 0};
            f.clock.advanceMs(1000);
            return f.monitor.Timer1_Timer();
        };
        // Reads the stored setting, to see that a move is saved and not just held in memory.
        const auto storedDescription = [&] {
            return f.mod.store.ReadSetting(SettingsKeys::App, SettingsKeys::Adapter,
                                           "InterfaceDescription", "<absent>");
        };
        tick(0, 0);
        TickFigures t = tick(102'400, 0);
        QCOMPARE(t.RateIn, 100.0f);
        QCOMPARE(t.PrevIn, 102'400);
        QCOMPARE(t.Followed, QStringLiteral("eth0"));
        QCOMPARE(f.mod.settings.InterfaceDescription, QStringLiteral("eth0"));

        f.routes.set(QStringLiteral("wlan0"));
        // The first tick on the new interface only takes its base: neither interface's 102,400
        // octets reach the total.
        t = tick(102'400, 102'400);
        QCOMPARE(t.RateIn, 0.0f); // no spike from the other counter
        QCOMPARE(t.RateOut, 0.0f);
        QCOMPARE(t.PrevIn, 102'400);
        QCOMPARE(t.Followed, QStringLiteral("wlan0"));
        QCOMPARE(f.mod.settings.InterfaceDescription, QStringLiteral("wlan0"));
        QCOMPARE(storedDescription(), QStringLiteral("wlan0"));
        // Measured from the base of the tick before: 204,800 octets in and half of that out, added
        // to the 102,400 from eth0.
        t = tick(102'400, 204'800);
        QCOMPARE(t.RateIn, 200.0f);
        QCOMPARE(t.RateOut, 100.0f);
        QCOMPARE(t.PrevIn, 307'200);
        QVERIFY(t.InActive && t.OutActive);

        f.routes.set(QString());
        // Both counters moved, but with no route neither is followed, so the rate is 0 and the
        // total stands still.
        t = tick(102'400, 102'400);
        QCOMPARE(t.RateIn, 0.0f);
        QVERIFY(!t.InActive && !t.OutActive);
        QCOMPARE(t.PrevIn, 307'200);
        QCOMPARE(t.Followed, QString());
        QCOMPARE(f.mod.settings.InterfaceDescription, QStringLiteral("wlan0")); // the last kept

        f.routes.set(QStringLiteral("eth0"));
        // eth0 counted 307,200 octets while it was not followed. They are left out, because its
        // return takes a new base like any other move.
        t = tick(0, 0);
        QCOMPARE(t.RateIn, 0.0f);
        QCOMPARE(t.PrevIn, 307'200);
        t = tick(51'200, 0);
        QCOMPARE(t.RateIn, 50.0f);
        QCOMPARE(t.PrevIn, 358'400);
        // Losing the route and changing interfaces must not bring up a message box.
        QCOMPARE(f.boxes.shown.size(), 0);
    }

    void sourceReadings() {
        QFETCH(bool, wide);
        QFETCH(quint64, speed);
        QFETCH(SourceTicks, ticks);
        ReaderFixture f;
        int n = 0;
        qint64 lastSinceStart = 0;
        for (const SourceTick& e : ticks) {
            ++n;
            // One counter serves as input and output, so every check below covers both directions
            // with one expected value.
            if (e.present)
                f.reader.adapters["eth0"] = {true, e.index, e.counter, e.counter, wide, speed};
            else
                f.reader.adapters.erase("eth0");
            f.clock.advanceMs(1000);
            const TickFigures t = f.monitor.Timer1_Timer();
            const TrafficStats& s = f.monitor.stats();
            // Names the tick in the failure message, as all ticks of a row run in one test.
            const QByteArray at = "tick " + QByteArray::number(n);
            QVERIFY2(t.RateIn == e.rate && t.RateOut == e.rate, at);
            // A direction is active exactly when its rate is above 0, so an absent adapter and a
            // first reading are both idle.
            QVERIFY2(t.InActive == (e.rate > 0) && t.OutActive == (e.rate > 0), at);
            QVERIFY2(t.MaxIn == e.max && t.MaxOut == e.max, at);
            QVERIFY2(t.AvgIn == e.avg && t.AvgOut == e.avg, at);
            QVERIFY2(f.graph.value2.last() == e.rate && f.graph.value1.last() == e.rate, at);
            QVERIFY2(s.SinceStartIn == e.sinceStart && s.SinceStartOut == e.sinceStart, at);
            QVERIFY2(s.SessionIn == e.session && s.SessionOut == e.session, at);
            QVERIFY2(t.PrevIn == e.sinceStart, at); // the totals since the start are shown
            // The usage history gets each tick's octets: exactly what the totals count.
            QVERIFY2(t.DeltaIn == e.sinceStart - lastSinceStart && t.DeltaOut == t.DeltaIn, at);
            QVERIFY2(t.Adapter == (e.present ? QStringLiteral("eth0") : QString()), at);
            // Kept for the next round, where the tick's octets must equal the growth of the total.
            lastSinceStart = e.sinceStart;
        }
        QCOMPARE(f.reader.reads, int(ticks.size())); // one reading of one adapter per tick
        QCOMPARE(f.table.calls, 0);                  // and never the whole table
    }

    void mends_data() {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("elapsedMs");
        QTest::addColumn<qint64>("next"); // the counter on the case's tick
        QTest::addColumn<float>("rate");
        QTest::addColumn<qint64>("total");
        const qint64 wrapAt = qint64(1) << 32;
        // The regular tick leaves the counter at 2^32 - 47,600. Reaching 55,000 from there is
        // 102,600 octets, and the total becomes 102,400 + 102,600 = 205,000.
        QTest::newRow("wrap") << wrapAt - 150'000 << int(None) << 1000.0 << qint64(55'000)
                              << float(102'600 / 1024.0) << qint64(205'000);
        QTest::newRow("counter restarted") << qint64(1'000'000'000) << int(None) << 1000.0
                                           << qint64(51'200) << 50.0f << qint64(153'600);
        // The rate is still measured from the last reading, but the total begins at this tick's
        // counter, so this tick shows 0 and the next one 102,400.
        QTest::newRow("reset totals")
            << qint64(1000) << int(ResetTotals) << 1000.0 << qint64(205'800) << 100.0f << qint64(0);
        // The session total is the counter itself, 205,800. The total since the start, in the next
        // row, leaves out the first 1000.
        QTest::newRow("to session totals") << qint64(1000) << int(ToWindowsTotals) << 1000.0
                                           << qint64(205'800) << 100.0f << qint64(205'800);
        QTest::newRow("to totals since start") << qint64(1000) << int(ToSinceStart) << 1000.0
                                               << qint64(205'800) << 100.0f << qint64(204'800);
        // eth1 already stands at 5,000,000, which becomes its base: no rate and a new total.
        QTest::newRow("other adapter")
            << qint64(1000) << int(NewAdapter) << 1000.0 << qint64(5'000'000) << 0.0f << qint64(0);
        // After an hour without a tick the 500,000,000 octets still go into the total, but no rate
        // is shown for them.
        QTest::newRow("long gap") << qint64(1000) << int(None) << 3'600'000.0 << qint64(500'103'400)
                                  << 0.0f << qint64(500'102'400);
        // What the adapter counted while away is added when it returns with a higher counter; with
        // a lower one, as in the next row, the 4096 are added as a restart.
        QTest::newRow("adapter back") << qint64(1000) << int(AdapterAway) << 1000.0
                                      << qint64(205'800) << 0.0f << qint64(204'800);
        QTest::newRow("back restarted") << qint64(1000) << int(AdapterAway) << 1000.0
                                        << qint64(4096) << 0.0f << qint64(106'496);
        // The reset waits for the adapter and counts from the counter it comes back with.
        QTest::newRow("reset while away") << qint64(1000) << int(ResetWhileAway) << 1000.0
                                          << qint64(205'800) << 0.0f << qint64(0);
        QTest::newRow("reset while away, back restarted")
            << qint64(1000) << int(ResetWhileAway) << 1000.0 << qint64(4096) << 0.0f << qint64(0);
    }
    void mends() {
        QFETCH(qint64, start);
        QFETCH(int, action);
        QFETCH(double, elapsedMs);
        QFETCH(qint64, next);
        QFETCH(float, rate);
        QFETCH(qint64, total);
        Fixture f;
        // Each switch has to start from the opposite setting, so going to the total since the
        // start begins with session totals.
        f.mod.settings.UseWindowsTotals = action == ToSinceStart;
        // A session total includes what the counter held before the first tick; the other total
        // starts at 0.
        const qint64 base = f.mod.settings.UseWindowsTotals ? start : 0;
        f.tickAfter(0, start);
        QCOMPARE(f.tickAfter(1000, (start + 102'400) % (qint64(1) << 32)).PrevIn, base + 102'400);

        QByteArray adapter = "eth0";
        switch (Action(action)) {
        case ResetTotals:
            f.monitor.resetTotals();
            break;
        case ToWindowsTotals:
        case ToSinceStart:
            // The setting is negated, so this one call serves both switching cases.
            f.monitor.useSessionTotals(!f.mod.settings.UseWindowsTotals);
            break;
        case NewAdapter:
            adapter = "eth1";
            // The name has to be set before adapterChanged() is called, and the later counters go
            // to this same adapter.
            f.mod.settings.InterfaceDescription = QString::fromLatin1(adapter);
            f.monitor.adapterChanged();
            break;
        case AdapterAway:
        case ResetWhileAway: {
            // The row is kept whole and put back in the same place, so the adapter returns with
            // its old speed and only its counter changes.
            const FakeIfTable::Row row = f.table.rows[1];
            f.table.rows.erase(f.table.rows.begin() + 1);
            if (action == ResetWhileAway)
                f.monitor.resetTotals();
            f.clock.advanceMs(1000);
            const TickFigures away = f.monitor.Timer1_Timer();
            QCOMPARE(away.RateIn, 0.0f);           // gone reads 0
            QCOMPARE(away.PrevIn, base + 102'400); // the totals as they were
            // A reset asked for while the adapter is away cannot be carried out, so it must still
            // be pending after this tick.
            QCOMPARE(f.monitor.stats().PendingAction,
                     qint16(action == ResetWhileAway ? TrafficStats::ResetTotals
                                                     : TrafficStats::NothingPending));
            f.table.rows.insert(f.table.rows.begin() + 1, row);
            break;
        }
        case None:
            break;
        }
        f.clock.advanceMs(elapsedMs);
        f.table.setCounters(adapter, std::uint32_t(next), 0);
        const TickFigures t = f.monitor.Timer1_Timer();
        QCOMPARE(t.RateIn, rate);
        QCOMPARE(t.PrevIn, total);
        QCOMPARE(t.RateOut, 0.0f);
        QCOMPARE(f.monitor.stats().HistoryIn.back(), rate);
        // A waiting reset has been used up by this reading, so it cannot clear the total a second
        // time.
        QCOMPARE(f.monitor.stats().PendingAction, qint16(0));

        f.clock.advanceMs(1000);
        // 102,400 octets more than the case's reading: whatever happened in between, the base must
        // now be that reading.
        f.table.setCounters(adapter, std::uint32_t((next + 102'400) % (qint64(1) << 32)), 0);
        const TickFigures after = f.monitor.Timer1_Timer();
        QCOMPARE(after.RateIn, 100.0f);
        QCOMPARE(after.PrevIn, total + 102'400);
    }

    void sessionTotalCountsPastTheWrap() {
        Fixture f;
        f.mod.settings.UseWindowsTotals = true;
        // 1000 octets before the wrap and 3096 after it make 4096, or 4 KB/s, and the total passes
        // what 32 bits can hold.
        const qint64 start = (qint64(1) << 32) - 1000;
        f.tickAfter(0, start);
        const TickFigures t = f.tickAfter(1000, 3096);
        QCOMPARE(t.RateIn, 4096 / 1024.0f);
        QCOMPARE(t.PrevIn, start + 4096);
    }

    void timerIsPrecise() {
        Fixture f;
        QSignalSpy spy(&f.monitor, &TrafficMonitor::ticked);
        // The one test with a real timer. It waits for a first tick but puts no bounds on its
        // timing, which would depend on the machine's load.
        f.monitor.start(10);
        QVERIFY(f.monitor.isActive());
        QCOMPARE(f.monitor.interval(), 10);
        QVERIFY2(spy.wait(SystemWait::Ms), SystemWait::ranOut("a tick"));
        f.monitor.stop();
        QVERIFY(!f.monitor.isActive());
        // Qt's default coarse timer may be off by 5 percent of the interval, so the type has to be
        // set explicitly.
        QCOMPARE(f.monitor.timer().timerType(), Qt::PreciseTimer);
    }
};

// No widgets are needed, only the event loop that the timer test waits on.
QTEST_GUILESS_MAIN(TestTrafficMonitor)
#include "tst_trafficmonitor.moc"
