/*
 * Tests how programs' traffic is matched to an adapter's counters, first on the ledger alone and
 * then through the recorder. Readings added to ProgramLedger wait per adapter until settle() names
 * a day, an hour and the bytes the adapter moved; up to that many are booked, and take() and
 * takeHours() hand out the rows. The first test plays this as scripts of text steps. The second
 * joins AppsSampler and UsageRecorder over fakes and looks at what reaches the store with program
 * history on and off.
 */
#include "app/ModWiretach.h"
#include "apps/AppsReading.h"
#include "apps/AppsSampler.h"
#include "support/FakeAdapterAddresses.h"
#include "support/FakeAdapterCounters.h"
#include "support/FakeBootIdentity.h"
#include "support/FakeClock.h"
#include "support/FakeIfTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeProcesses.h"
#include "support/FakeSocketTable.h"
#include "support/FakeUsageStore.h"
#include "support/FakeWallClock.h"
#include "usage/ProgramLedger.h"
#include "usage/UsageRecorder.h"

#include <QTemporaryDir>
#include <QTest>

// The programs' bytes land on the day and hour of the read of the adapter's counters that
// follows them, never beyond what the adapter moved there, so that the programs and the rest
// add up to the adapter's figure in every day and hour.
class TestProgramLedger : public QObject {
    Q_OBJECT

    static QString text(const ProgramUsageRows& rows) {
        // Day rows and hour rows share one type; a row without a day is an hour row and is printed
        // by its UTC start. No rows give an empty text, which the baseline case expects for both.
        QStringList out;
        for (const ProgramUsageRow& r : rows)
            out << QStringLiteral("%1 %2 %3 %4/%5")
                       .arg(r.day.isNull() ? QDateTime::fromMSecsSinceEpoch(r.hourMs, Qt::UTC)
                                                 .toString(Qt::ISODate)
                                           : r.day.toString(Qt::ISODate),
                            r.adapter, r.otherUsers ? QStringLiteral("(others)") : r.program)
                       .arg(r.download)
                       .arg(r.upload);
        return out.join(QStringLiteral("; "));
    }

private Q_SLOTS:
    // Steps: "read ADAPTER NAME DOWN UP" one read of the connections (NAME "others" for other
    // users' programs), "base" a baseline read, "count ADAPTER UTC-HOUR LOCAL-DAY DOWN UP" a read
    // of the adapter's counters, "known ADAPTER..." the adapters the counters have.
    void settles_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("hours");
        // 950 of 1000 bytes down and 15 of 20 up are claimed by programs. The remaining 50/5 get
        // no row from the ledger.
        QTest::newRow("programs within the adapter's bytes")
            << QStringList{"read eth0 curl 900 10", "read eth0 others 50 5",
                           "count eth0 2026-12-17T09:00:00Z 2026-12-17 1000 20"}
            << "2026-12-17 eth0 curl 900/10; 2026-12-17 eth0 (others) 50/5"
            << "2026-12-17T09:00:00Z eth0 curl 900/10; 2026-12-17T09:00:00Z eth0 (others) 50/5";
        // The base step carries 5/5 bytes for curl, so the empty result shows that the flag, and
        // not a lack of traffic, keeps them out.
        QTest::newRow("a baseline counts nothing")
            << QStringList{"base", "count eth0 2026-12-17T09:00:00Z 2026-12-17 1000 20"} << ""
            << "";
        // 600 of curl's 900 bytes fit the first count and 300 wait for the second, which has room
        // for 500. Upload is limited on its own: its 10 are booked at once. The second count falls
        // on the 18th by local day though its UTC hour is still on the 17th.
        QTest::newRow("more than the adapter moved waits for its next read")
            << QStringList{"read eth0 curl 900 10",
                           "count eth0 2026-12-17T22:00:00Z 2026-12-17 600 10",
                           "count eth0 2026-12-17T23:00:00Z 2026-12-18 500 0"}
            << "2026-12-17 eth0 curl 600/10; 2026-12-18 eth0 curl 300/0"
            << "2026-12-17T22:00:00Z eth0 curl 600/10; 2026-12-17T23:00:00Z eth0 curl 300/0";
        // eth0 is never counted here, so its 900/10 stay waiting and do not use up the room of
        // wlan0.
        QTest::newRow("each adapter against its own bytes")
            << QStringList{"read eth0 curl 900 10", "read wlan0 curl 70 7",
                           "count wlan0 2026-12-17T09:00:00Z 2026-12-17 100 7"}
            << "2026-12-17 wlan0 curl 70/7"
            << "2026-12-17T09:00:00Z wlan0 curl 70/7";
        // The hour after the clock was set back is the same clock hour, another instant.
        QTest::newRow("an adapter gone takes what waited for it")
            << QStringList{"read eth0 curl 900 10", "read usb0 curl 50 5", "known eth0",
                           "count eth0 2026-12-17T09:00:00Z 2026-12-17 100 0",
                           "count usb0 2026-12-17T09:00:00Z 2026-12-17 100 100"}
            << "2026-12-17 eth0 curl 100/0"
            << "2026-12-17T09:00:00Z eth0 curl 100/0";
        // Both instants are 02:00 on the clocks of central Europe that night. The hours stay
        // apart, 10 and 20, because they are kept by instant, while the day adds them to 30.
        QTest::newRow("the repeated hour of a clock set back")
            << QStringList{"read eth0 curl 10 0", "count eth0 2026-10-25T00:00:00Z 2026-10-25 10 0",
                           "read eth0 curl 20 0", "count eth0 2026-10-25T01:00:00Z 2026-10-25 20 0"}
            << "2026-10-25 eth0 curl 30/0"
            << "2026-10-25T00:00:00Z eth0 curl 10/0; 2026-10-25T01:00:00Z eth0 curl 20/0";
    }
    void settles() {
        QFETCH(QStringList, steps);
        QFETCH(QString, days);
        QFETCH(QString, hours);
        ProgramLedger ledger;
        for (const QString& step : steps) {
            const QStringList f = step.split(QLatin1Char(' '));
            // The first word picks the kind of step; anything but base, known and read is taken as
            // a count, so a misspelt step would land there.
            if (f[0] == QLatin1String("base")) {
                AppsReading r;
                r.baseline = true;
                r.adapters["eth0"].programs.append({"curl", {5, 5}, 1, 0});
                ledger.add(r);
            } else if (f[0] == QLatin1String("known")) {
                // In the usb0 case the 50/5 waiting there are dropped at this step, so the later
                // count of usb0 with room for 100/100 finds nothing to book.
                const QStringList names = f.mid(1);
                ledger.keepOnly(QSet<QString>(names.begin(), names.end()));
            } else if (f[0] == QLatin1String("read")) {
                AppsReading r;
                // Indexing creates the adapter's entry. Each read step is a reading of its own
                // with one program, so two steps in a row also show that readings add up.
                AdapterShare& share = r.adapters[f[1]];
                const Traffic t{f[3].toLongLong(), f[4].toLongLong()};
                if (f[2] == QLatin1String("others"))
                    share.otherUsers.bytes = t;
                else
                    share.programs.append({f[2], t, 1, 0});
                ledger.add(r);
            } else {
                // The step lists the hour before the day, settle() takes the day before the hour.
                // The Z in the text makes the hour UTC, whatever zone the test machine is in.
                ledger.settle(f[1], QDate::fromString(f[3], Qt::ISODate),
                              QDateTime::fromString(f[2], Qt::ISODate).toMSecsSinceEpoch(),
                              f[4].toLongLong(), f[5].toLongLong());
            }
        }
        // Days and hours are taken separately: after the days are gone the hours must still be
        // there, and a second take() must be empty, or a later write would count the same bytes
        // twice.
        QCOMPARE(text(ledger.take()), days);
        QCOMPARE(text(ledger.takeHours()), hours);
        QVERIFY(ledger.take().isEmpty());
    }

    // The recorder keeps what the reader of the connections saw with the adapter's bytes of the
    // same write; off, it keeps nothing of the programs'.
    void recordedWithTheAdaptersBytes_data() {
        QTest::addColumn<int>("history");
        QTest::newRow("on") << 1;
        QTest::newRow("off") << 0;
    }
    void recordedWithTheAdaptersBytes() {
        QFETCH(int, history);
        QTemporaryDir dir;
        FakeIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        ModWiretach mod{table, boxes, clock, dir.path()};
        mod.settings.ProgramHistory = history;
        FakeUsageStore store;
        FakeWallClock wall;
        wall.at = QDateTime(QDate(2026, 12, 17), QTime(9, 30), QTimeZone::utc());
        FakeAdapterCounters counters;
        // Totals since the adapter came up, not amounts: what gets recorded is the difference from
        // this first read.
        counters.rows = {{"eth0", 2, 1'000, 100, true}};
        FakeBootIdentity boot;
        FakeSocketTable sockets;
        FakeProcesses processes;
        FakeAdapterAddresses addresses;
        const std::uint8_t local[4] = {10, 0, 0, 1}, remote[4] = {192, 0, 2, 9};
        addresses.rows = {{"eth0", IpAddress::v4(local)}};
        processes.own = 1000;
        // The process is tied to the socket below by inode 100, which both carry; the user 1000 is
        // the same for process, socket and the sampler's own user.
        processes.processes[10] = {1000, {"curl", "curl x"}, {100}, false, false};
        TcpSocket s;
        s.cookie = 1;
        s.inode = 100;
        s.uid = 1000;
        s.local = IpAddress::v4(local);
        s.remote = IpAddress::v4(remote);
        s.counted = true;
        sockets.rows = {s};
        AppsSampler sampler({sockets, processes, addresses});
        sampler.setBackground(history == 1);
        UsageRecorder recorder(mod, store, wall, counters, boot);
        recorder.setPrograms(&sampler);
        recorder.start();  // the counters' baseline
        sampler.readNow(); // the connections' baseline
        // Bytes received count as download and bytes acknowledged by the other end as upload, so
        // curl should get 40,000/3,000.
        sockets.rows[0].bytesReceived = 40'000;
        sockets.rows[0].bytesAcked = 3'000;
        // The adapter moves 51,000 - 1,000 = 50,000 down and 5,100 - 100 = 5,000 up, enough to
        // cover all of curl's bytes.
        counters.rows = {{"eth0", 2, 51'000, 5'100, true}};
        wall.at = wall.at.addSecs(60);
        QVERIFY(recorder.flush()); // reads the connections first, then the counters
        const ProgramUsageRows expected =
            history == 1
                ? ProgramUsageRows{{"eth0", QDate(2026, 12, 17), 0, "curl", false, 40'000, 3'000}}
                : ProgramUsageRows{};
        QCOMPARE(store.programDays, expected);
        QCOMPARE(store.programHours.size(), expected.size());
        // The adapter's own figure is the same in both cases; the setting touches the programs'
        // rows alone.
        QCOMPARE(store.days.at({QDate(2026, 12, 17), "eth0"}),
                 std::make_pair(qint64(50'000), qint64(5'000)));
        QCOMPARE(sampler.reading(), history == 1);

        // What the Usage window reads is up to the moment, the programs' bytes too.
        sockets.rows[0].bytesReceived = 50'000;
        // 11,000 more on the adapter leave room for curl's further 10,000, which history() must
        // fetch without another flush().
        counters.rows = {{"eth0", 2, 62'000, 5'100, true}};
        const UsageHistory now = recorder.history(QDate(2026, 12, 17));
        // 40,000 already stored and 10,000 just read, or nothing with the setting off.
        const qint64 curl = history == 1 ? 50'000 : 0;
        qint64 seen = 0;
        for (const ProgramUsageRow& r : now.programDays)
            seen += r.program == QLatin1String("curl") ? r.download : 0;
        QCOMPARE(seen, curl);
    }
};

QTEST_GUILESS_MAIN(TestProgramLedger)
#include "tst_programledger.moc"
