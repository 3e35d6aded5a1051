#include "route/LinuxRouteWatcher.h"
#include "support/TestNetns.h"

#include <QTest>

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
        watcher.changed = [&] { seen.append(watcher.activeInterface()); };
        const auto expect = [&](const QString& name) {
            return QTest::qWaitFor([&] { return watcher.activeInterface() == name; }, 5000);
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
};

QTEST_GUILESS_MAIN(TestLinuxRouteWatcher)
#include "tst_linuxroutewatcher.moc"
