#include "app/ModWiretach.h"
#include "monitor/TrafficMonitor.h"
#include "net/LinuxIfCounterReader.h"
#include "net/LinuxIfTable.h"
#include "route/LinuxRouteWatcher.h"
#include "support/FakeClock.h"
#include "support/FakeGraphFeed.h"
#include "support/FakeMessageBoxes.h"
#include "support/SystemWait.h"
#include "support/TestNetns.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

qint64 sentBytes(const QString& name) {
    QFile f(QStringLiteral("/sys/class/net/%1/statistics/tx_bytes").arg(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : -1;
}

} // namespace

// The watcher against the kernel, in a namespace of its own: default routes added, moved between
// two links and removed; each change arrives as a notification, without polling.
class TestLinuxRouteWatcher : public QObject {
    Q_OBJECT

    TestNetns m_net;

    bool ip(const QStringList& args) { return m_net.run(QStringLiteral("ip"), args); }

private Q_SLOTS:
    void initTestCase() {
        if (!m_net.setUp())
            QSKIP(qPrintable(m_net.error()));
        QVERIFY(ip({"link", "add", "wtr0", "type", "veth", "peer", "name", "wtr1"}));
        QVERIFY(ip({"addr", "add", "10.98.0.1/24", "dev", "wtr0"}));
        QVERIFY(ip({"link", "set", "wtr0", "up"}));
        QVERIFY(ip({"link", "set", "wtr1", "up"}));
    }

    void followsTheDefaultRoute() {
        LinuxRouteWatcher watcher;
        QVERIFY(watcher.listening());
        QCOMPARE(watcher.activeInterface(), QString()); // a new namespace has no default route
        QStringList seen;
        QObject::connect(&watcher, &RouteWatcher::changed,
                         [&] { seen.append(watcher.activeInterface()); });
        const auto expect = [&](const QString& name) {
            return QTest::qWaitFor([&] { return watcher.activeInterface() == name; },
                                   SystemWait::Ms);
        };

        QVERIFY(ip({"route", "add", "default", "dev", "wt0", "metric", "100"}));
        QVERIFY(expect("wt0"));
        QVERIFY(ip({"route", "add", "default", "dev", "wtr0", "metric", "50"}));
        QVERIFY(expect("wtr0"));
        // Carrier lost on the better link (its peer down): the route stays, the other carries.
        QVERIFY(ip({"link", "set", "wtr1", "down"}));
        QVERIFY(expect("wt0"));
        QVERIFY(ip({"link", "set", "wtr1", "up"}));
        QVERIFY(expect("wtr0"));
        QVERIFY(ip({"route", "del", "default", "dev", "wtr0", "metric", "50"}));
        QVERIFY(expect("wt0"));
        QVERIFY(ip({"route", "del", "default", "dev", "wt0", "metric", "100"}));
        QVERIFY(expect(QString()));
        QVERIFY(ip({"route", "add", "default", "dev", "wt0", "metric", "100"}));
        QVERIFY(expect("wt0"));
        QCOMPARE(seen, (QStringList{"wt0", "wtr0", "wt0", "wtr0", "wt0", "", "wt0"}));

        // A watcher started now finds the route in its first dump.
        LinuxRouteWatcher later;
        QCOMPARE(later.activeInterface(), QStringLiteral("wt0"));
        QVERIFY(ip({"route", "del", "default", "dev", "wt0", "metric", "100"}));
    }

    // The meter in Automatic mode while frames go out of both links: the default route moved,
    // removed and restored; each move shows on the next tick, without a spike, and the totals
    // go on with what the followed link sends. Each tick is held to the kernel's counter.
    void meterFollowsWithoutASpike() {
        QTemporaryDir dir;
        LinuxIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        FakeGraphFeed graph;
        LinuxIfCounterReader reader;
        LinuxRouteWatcher watcher;
        ModWiretach mod(table, boxes, clock, dir.path(), &reader, &watcher);
        mod.settings.Automatic = true;
        mod.settings.Speed = 2;
        mod.settings.Average = 100;
        graph.width = 10;
        TrafficMonitor monitor(mod, graph);
        monitor.setInterval(1000);
        const auto tick = [&] {
            clock.advanceMs(1000);
            return monitor.Timer1_Timer();
        };
        const auto route = [&](const char* verb, const char* dev, const char* metric,
                               const QString& expected) {
            return ip({"route", verb, "default", "dev", dev, "metric", metric}) &&
                   QTest::qWaitFor([&] { return watcher.activeInterface() == expected; },
                                   SystemWait::Ms);
        };
        const auto send = [&](const char* dev, int frames) {
            return m_net.sendFrames(QString::fromLatin1(dev), frames, 1000);
        };

        QVERIFY(route("add", "wt0", "100", "wt0"));
        tick();
        qint64 before = sentBytes("wt0");
        QVERIFY(send("wt0", 20));
        TickFigures t = tick();
        qint64 sent = sentBytes("wt0") - before;
        QVERIFY(sent >= 20'000);
        QCOMPARE(t.RateOut, float(double(sent) / 1024));
        QCOMPARE(t.Followed, QStringLiteral("wt0"));
        qint64 total = t.PrevOut;

        // Moved to wtr0 while both send: the tick after the move takes no rate.
        QVERIFY(route("add", "wtr0", "50", "wtr0"));
        QVERIFY(send("wt0", 20) && send("wtr0", 40));
        t = tick();
        QCOMPARE(t.RateOut, 0.0f);
        QCOMPARE(t.PrevOut, total);
        QCOMPARE(t.Followed, QStringLiteral("wtr0"));
        before = sentBytes("wtr0");
        QVERIFY(send("wt0", 20) && send("wtr0", 40));
        t = tick();
        sent = sentBytes("wtr0") - before;
        QVERIFY(sent >= 40'000);
        QCOMPARE(t.RateOut, float(double(sent) / 1024));
        QCOMPARE(t.PrevOut, total + sent);
        total = t.PrevOut;

        // No default route: 0 and idle, the totals kept; then restored on wt0.
        QVERIFY(route("del", "wtr0", "50", "wt0"));
        QVERIFY(route("del", "wt0", "100", QString()));
        QVERIFY(send("wt0", 20));
        t = tick();
        QCOMPARE(t.RateOut, 0.0f);
        QVERIFY(!t.OutActive);
        QCOMPARE(t.PrevOut, total);
        QVERIFY(route("add", "wt0", "100", "wt0"));
        t = tick();
        QCOMPARE(t.RateOut, 0.0f);
        QCOMPARE(t.PrevOut, total);
        before = sentBytes("wt0");
        QVERIFY(send("wt0", 30));
        t = tick();
        sent = sentBytes("wt0") - before;
        QCOMPARE(t.RateOut, float(double(sent) / 1024));
        QCOMPARE(t.PrevOut, total + sent);
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(ip({"route", "del", "default", "dev", "wt0", "metric", "100"}));
    }
};

QTEST_GUILESS_MAIN(TestLinuxRouteWatcher)
#include "tst_linuxroutewatcher.moc"
