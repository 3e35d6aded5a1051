/*
 * Feeds pairs of counter readings to CounterCatchUp::step() and compares the rows, the gaps and
 * the next baseline it returns. The table-driven test takes one step from a shared evening
 * reading, varying one circumstance at a time: boot, time passed, interface index, counter values,
 * adapters present. The second test chains steps through the returned baseline, to show that the
 * bytes add up however often the counters are read. Times and days are passed in as constants, so
 * no clock is involved.
 */
#include "usage/CounterCatchUp.h"

#include <QTest>

using Reading = std::vector<AdapterCounters>;
// QTest columns hold their values as QVariant, which needs these types declared.
Q_DECLARE_METATYPE(CounterBaseline)
Q_DECLARE_METATYPE(Reading)
Q_DECLARE_METATYPE(UsageRows)
Q_DECLARE_METATYPE(UsageGaps)

namespace {

// 17 Dec 2026 22:10 and 18 Dec 08:02 UTC: a night the meter was closed.
constexpr qint64 Evening = 1'797'545'400'000;
// 35,520,000 ms after Evening, or 9 hours 52 minutes.
constexpr qint64 Morning = 1'797'580'920'000;
// The day is an argument of step(), not worked out from the time: the one-minute cases end at
// 22:11 UTC on the 17th and still expect rows on the 18th.
const QDate Dec18(2026, 12, 18);

// Builds the baseline that a reading should leave behind. It serves both as the starting point and
// as the expected `next`, so the two have the same form.
CounterBaseline baseline(const QString& boot, qint64 at, const Reading& reading) {
    CounterBaseline b;
    b.boot = boot;
    b.readAtMs = at;
    for (const AdapterCounters& a : reading)
        b.adapters.insert(QString::fromStdString(a.name),
                          {a.index, a.download, a.upload, a.physical});
    return b;
}

} // namespace

// One read of every adapter against the read before it: the bytes per adapter on the read's
// day, the part that passed across a gap, and the baseline the next read starts from.
class TestCounterCatchUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void step_data() {
        QTest::addColumn<CounterBaseline>("last");
        QTest::addColumn<bool>("readOk");
        QTest::addColumn<Reading>("now");
        QTest::addColumn<bool>("sameBoot");
        QTest::addColumn<bool>("afterClose");
        QTest::addColumn<qint64>("nowMs");
        QTest::addColumn<UsageRows>("rows");
        QTest::addColumn<UsageGaps>("gaps");

        const Reading evening = {{"eth0", 2, 1'000, 500, true}, {"lo", 1, 90, 90, false}};
        const CounterBaseline kept = baseline("boot-1", Evening, evening);
        const qint64 minute = Evening + 60'000;

        // Without an earlier baseline the counters' 1,000 and 500 bytes cannot be placed in time,
        // so no row is expected, though sameBoot is false here as in the case of another boot.
        QTest::newRow("first read of this version: the baseline only")
            << CounterBaseline{} << true << evening << false << false << Evening << UsageRows{}
            << UsageGaps{};
        // 1,700 - 1,000 = 700 down and 800 - 500 = 300 up. lo did not move and gets no row, not a
        // row of zeros.
        QTest::newRow("same boot, a minute on: the differences, no gap")
            << kept << true << Reading{{"eth0", 2, 1'700, 800, true}, {"lo", 1, 90, 90, false}}
            << true << false << minute << UsageRows{{"eth0", Dec18, 700, 300}} << UsageGaps{};
        // The bytes appear twice on purpose: in the day's rows, and in a gap that tells between
        // which two reads they passed.
        QTest::newRow("same boot, after a night closed (across midnight): a gap")
            << kept << true << Reading{{"eth0", 2, 51'000, 2'500, true}, {"lo", 1, 95, 95, false}}
            << true << true << Morning
            << UsageRows{{"eth0", Dec18, 50'000, 2'000}, {"lo", Dec18, 5, 5}}
            << UsageGaps{{"eth0", Dec18, Evening, Morning, 50'000, 2'000},
                         {"lo", Dec18, Evening, Morning, 5, 5}};
        // afterClose is false, so the long time between the reads alone must make the gap.
        QTest::newRow("same run, the system slept: a gap")
            << kept << true << Reading{{"eth0", 2, 1'300, 500, true}, {"lo", 1, 90, 90, false}}
            << true << false << Morning << UsageRows{{"eth0", Dec18, 300, 0}}
            << UsageGaps{{"eth0", Dec18, Evening, Morning, 300, 0}};
        // Counters start from 0 at boot, so 400 is what passed since then; a difference from 1,000
        // would be negative.
        QTest::newRow("another boot: every whole counter")
            << kept << true << Reading{{"eth0", 2, 400, 100, true}, {"lo", 1, 10, 10, false}}
            << false << true << Morning
            << UsageRows{{"eth0", Dec18, 400, 100}, {"lo", Dec18, 10, 10}}
            << UsageGaps{{"eth0", Dec18, Evening, Morning, 400, 100},
                         {"lo", Dec18, Evening, Morning, 10, 10}};
        // Both counters are higher than before, so the index alone shows the restart: 1,200 is
        // expected, not 1,200 - 1,000 = 200.
        QTest::newRow("interface made again (another index): its whole counter")
            << kept << true << Reading{{"eth0", 7, 1'200, 600, true}, {"lo", 1, 90, 90, false}}
            << true << false << minute << UsageRows{{"eth0", Dec18, 1'200, 600}} << UsageGaps{};
        // Download fell from 1,000 to 300, which restarts both counters: upload counts as 900, not
        // as 900 - 500 = 400.
        QTest::newRow("a counter lower than before: the whole counter")
            << kept << true << Reading{{"eth0", 2, 300, 900, true}, {"lo", 1, 90, 90, false}}
            << true << false << minute << UsageRows{{"eth0", Dec18, 300, 900}} << UsageGaps{};
        QTest::newRow("an adapter new since (a VPN): its whole counter")
            << kept << true
            << Reading{{"eth0", 2, 1'000, 500, true},
                       {"lo", 1, 90, 90, false},
                       {"tun0", 9, 4'000, 3'000, false}}
            << true << true << Morning << UsageRows{{"tun0", Dec18, 4'000, 3'000}}
            << UsageGaps{{"tun0", Dec18, Evening, Morning, 4'000, 3'000}};
        // lo is missing from the new reading; the expected baseline is built from that reading, so
        // it holds eth0 alone.
        QTest::newRow("an adapter gone: nothing, and it leaves the baseline")
            << kept << true << Reading{{"eth0", 2, 1'000, 500, true}} << true << false << minute
            << UsageRows{} << UsageGaps{};
        QTest::newRow("the read failed: nothing, the old baseline stays")
            << kept << false << Reading{} << true << false << minute << UsageRows{} << UsageGaps{};
    }
    void step() {
        QFETCH(CounterBaseline, last);
        QFETCH(bool, readOk);
        QFETCH(Reading, now);
        QFETCH(bool, sameBoot);
        QFETCH(bool, afterClose);
        QFETCH(qint64, nowMs);
        QFETCH(UsageRows, rows);
        QFETCH(UsageGaps, gaps);
        // A failed read is passed as a null pointer. The boot name is "boot-2" in every case, even
        // with sameBoot true, so the flag decides and the name is just carried into the next
        // baseline.
        const CounterCatchUp::Result r = CounterCatchUp::step(
            last, readOk ? &now : nullptr, "boot-2", nowMs, Dec18, sameBoot, afterClose);
        QCOMPARE(r.rows, rows);
        QCOMPARE(r.gaps, gaps);
        // After a failure the old baseline must return whole, with its boot and time, so that the
        // next good read still covers the bytes in between.
        const CounterBaseline next = readOk ? baseline("boot-2", nowMs, now) : last;
        QCOMPARE(r.next, next);
    }

    // Nothing is counted twice: a read against its own baseline adds nothing, and counting a
    // night in steps gives what one step gives.
    void stepsAddUp() {
        // Download grows by 4,000 and 4,000, upload by 400 and 1,000; one step from a to c gives
        // 8,000 and 1,400.
        const Reading a = {{"eth0", 2, 1'000, 500, true}};
        const Reading b = {{"eth0", 2, 5'000, 900, true}};
        const Reading c = {{"eth0", 2, 9'000, 1'900, true}};
        const CounterBaseline start = baseline("boot-1", Evening, a);
        const auto once =
            CounterCatchUp::step(start, &c, "boot-1", Morning, Dec18, true, false).rows;
        const auto half =
            CounterCatchUp::step(start, &b, "boot-1", Evening + 60'000, Dec18, true, false);
        // Starts from the baseline the first half returned, not from one built here, so an error
        // in `next` would show in the sums.
        const auto rest =
            CounterCatchUp::step(half.next, &c, "boot-1", Morning, Dec18, true, false);
        QCOMPARE(once.size(), 1);
        QCOMPARE(half.rows[0].download + rest.rows[0].download, once[0].download);
        QCOMPARE(half.rows[0].upload + rest.rows[0].upload, once[0].upload);
        // The same reading a minute later has no difference, so no row.
        QVERIFY(CounterCatchUp::step(rest.next, &c, "boot-1", Morning + 60'000, Dec18, true, false)
                    .rows.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestCounterCatchUp)
#include "tst_countercatchup.moc"
