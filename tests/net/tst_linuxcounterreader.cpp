#include "app/ModWiretach.h"
#include "monitor/TrafficMonitor.h"
#include "net/LinuxIfCounterReader.h"
#include "net/LinuxIfTable.h"
#include "net/TableCounterReader.h"
#include "support/FakeClock.h"
#include "support/FakeGraphFeed.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestNetns.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The kernel's own 64-bit counter, read the plain way.
quint64 sysfsCounter(const QString& name, const char* which) {
    QFile f(QStringLiteral("/sys/class/net/%1/statistics/%2").arg(name, which));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toULongLong() : 0;
}

// The Linux table with its 64-bit half hidden: a 32-bit source that wraps.
class ClassicOnly : public LinuxIfTable {
public:
    bool GetIfTable64(std::vector<IfRow64>& rows) override {
        rows.clear();
        return false;
    }
};

// A meter ticking on a hand-moved clock over one reader.
struct Meter {
    QTemporaryDir dir;
    LinuxIfTable table;
    FakeMessageBoxes boxes;
    FakeClock clock;
    FakeGraphFeed graph;
    ModWiretach mod;
    TrafficMonitor monitor{mod, graph};

    Meter(const QString& adapter, IfCounterReader* reader)
        : mod(table, boxes, clock, dir.path(), reader) {
        mod.settings.InterfaceDescription = adapter;
        mod.settings.Speed = 2;
        mod.settings.Average = 100;
        graph.width = 10;
        monitor.setInterval(1000);
    }
    TickFigures tick() {
        clock.advanceMs(1000);
        return monitor.Timer1_Timer();
    }
};

// Waits (at most 3 s) until the kernel passes frames on the interface: until then it drops
// them without counting.
bool operational(const QString& name) {
    QFile f(QStringLiteral("/sys/class/net/%1/operstate").arg(name));
    for (int i = 0; i < 300; ++i) {
        if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "up")
            return true;
        f.close();
        QTest::qSleep(10);
    }
    return false;
}

} // namespace

// The one-adapter reader against the kernel, inside namespaces this test makes.
class TestLinuxCounterReader : public QObject {
    Q_OBJECT

    TestNetns m_net;

    bool ip(const QStringList& args) { return m_net.run(QStringLiteral("ip"), args); }

private Q_SLOTS:
    void initTestCase() {
        if (!m_net.setUp())
            QSKIP(qPrintable(m_net.error()));
        // Links made here send nothing of their own (no IPv6 solicitations), so that a counter
        // read after a tick holds only what the test sent.
        QVERIFY(m_net.run("sysctl", {"-qw", "net.ipv6.conf.default.disable_ipv6=1"}));
        QVERIFY(m_net.run("sysctl", {"-qw", "net.ipv6.conf.all.disable_ipv6=1"}));
    }

    // The fast readers (sysfs, and rtnetlink where sysfs shows another namespace) give what the
    // whole table gives, on a random walk of interfaces made, renamed, re-created and removed.
    void fastReadersEqualTheTable() {
        LinuxIfCounterReader sysfs;
        LinuxIfCounterReader netlink(QStringLiteral("/nonexistent").toStdString());
        LinuxIfTable table;
        FakeMessageBoxes boxes;
        TableCounterReader plain(table, boxes);
        QRandomGenerator random(10);
        bool exists = false, renamed = false;
        for (int step = 0; step < 40; ++step) {
            const QString here = renamed ? "wtr0" : "wtw0";
            bool ok = true;
            switch (random.bounded(5)) {
            case 0: // made, or removed
                ok = exists ? ip({"link", "del", here})
                            : ip({"link", "add", "wtw0", "type", "veth", "peer", "name", "wtw1"}) &&
                                  ip({"link", "set", "wtw0", "up"}) &&
                                  ip({"link", "set", "wtw1", "up"});
                exists = !exists;
                renamed = false;
                break;
            case 1: // renamed away or back
                if (exists) {
                    ok = ip({"link", "set", here, "down"}) &&
                         ip({"link", "set", here, "name", renamed ? "wtw0" : "wtr0"}) &&
                         ip({"link", "set", renamed ? "wtw0" : "wtr0", "up"});
                    renamed = !renamed;
                }
                break;
            default: // traffic
                if (exists)
                    ok = m_net.sendFrames(here, 1 + int(random.bounded(20)), 60 + step);
                break;
            }
            QVERIFY2(ok, qPrintable(m_net.error()));
            for (const char* name : {"wtw0", "wt0"}) {
                // A link that just came up may send a packet of its own: compare readings
                // taken while its counters stood still.
                IfCounters a, b, c;
                for (int tries = 0; tries < 20; ++tries) {
                    a = sysfs.read(name);
                    b = netlink.read(name);
                    c = plain.read(name);
                    const IfCounters again = sysfs.read(name);
                    if (again.inOctets == a.inOctets && again.outOctets == a.outOctets)
                        break;
                    QTest::qSleep(50);
                }
                const QByteArray at = QByteArray(name) + " at step " + QByteArray::number(step);
                QVERIFY2(a.present == (QByteArray(name) == "wt0" || (exists && !renamed)), at);
                for (const IfCounters* x : {&b, &c}) {
                    QVERIFY2(x->present == a.present && x->index == a.index, at);
                    QVERIFY2(x->inOctets == a.inOctets && x->outOctets == a.outOctets, at);
                    QVERIFY2(x->wide == a.present, at);
                }
            }
        }
        QVERIFY(sysfs.readsSysfs());
        QVERIFY(!netlink.readsSysfs());
    }

    // More than 4 GiB through the veth while the meter runs: the 32-bit counter wraps, and both
    // totals match the kernel's 64-bit counters, read through the 64-bit reader and through a
    // 32-bit table alike.
    void totalsMatchTheKernelPastFourGiB() {
        QVERIFY2(m_net.setMtu(65535), qPrintable(m_net.error()));
        LinuxIfCounterReader reader;
        ClassicOnly classic;
        FakeMessageBoxes boxes;
        TableCounterReader narrow(classic, boxes);
        Meter wide64("wt0", &reader), wide64Session("wt0", &reader), narrow32("wt0", &narrow);
        wide64Session.mod.settings.UseWindowsTotals = true;
        Meter* meters[] = {&wide64, &wide64Session, &narrow32};
        for (Meter* m : meters)
            m->tick();
        const quint64 startIn = sysfsCounter("wt0", "rx_bytes");
        const quint64 startOut = sysfsCounter("wt0", "tx_bytes");
        const quint64 goal = (quint64(1) << 32) + (quint64(1) << 28); // 4.25 GiB
        QElapsedTimer time;
        time.start();
        quint64 sent = 0;
        while (sent < goal && time.elapsed() < 60'000) {
            // About 1 GiB between ticks: far below what a 32-bit counter can hold.
            QVERIFY(m_net.sendUdp(16'000, 65'000));
            sent = sysfsCounter("wt0", "tx_bytes") - startOut;
            for (Meter* m : meters)
                QVERIFY(m->tick().OutActive);
        }
        QVERIFY2(sent >= goal, "the push did not reach 4 GiB within a minute");
        const quint64 in = sysfsCounter("wt0", "rx_bytes"), out = sysfsCounter("wt0", "tx_bytes");
        QVERIFY(std::uint32_t(out) < std::uint32_t(startOut) || out >> 32 > startOut >> 32);
        for (Meter* m : meters) {
            const TrafficStats& s = m->monitor.stats();
            QCOMPARE(quint64(s.SinceStartOut), out - startOut);
            QCOMPARE(quint64(s.SinceStartIn), in - startIn);
        }
        // The session totals are the kernel's own counters.
        QCOMPARE(quint64(wide64Session.monitor.figures().PrevOut), out);
        QCOMPARE(quint64(wide64Session.monitor.figures().PrevIn), in);
        QCOMPARE(quint64(wide64.monitor.stats().SessionOut), out);
        // The table shows both widths.
        CIpHelper helper(wide64.table, boxes);
        for (const CInterfacePtr& rec : *helper.Interfaces())
            if (rec->InterfaceDescription() == "wt0") {
                QCOMPARE(rec->OctetsSent64(), out);
                QCOMPARE(quint64(rec->OctetsSent()), out % (quint64(1) << 32));
            }
        qInfo("pushed %llu bytes in %lld ms", sent, time.elapsed());
    }

    // An interface deleted under the meter reads 0 and keeps its totals; re-created (a new
    // index) it resumes without a spike; deleted again it stays at 0. The figures are held to
    // the kernel's counter, read right after each tick (a link that comes up may send a
    // packet of its own).
    void deletedAndRecreated() {
        LinuxIfCounterReader reader;
        Meter m("wtg0", &reader);
        const auto make = [&] {
            return ip({"link", "add", "wtg0", "type", "veth", "peer", "name", "wtg1"}) &&
                   ip({"link", "set", "wtg0", "up"}) && ip({"link", "set", "wtg1", "up"}) &&
                   operational("wtg0");
        };
        const auto sent = [] { return qint64(sysfsCounter("wtg0", "tx_bytes")); };
        QVERIFY2(make(), qPrintable(m_net.error()));
        m.tick();
        const qint64 c0 = sent();
        QVERIFY(m_net.sendFrames("wtg0", 100, 1024));
        const TickFigures live = m.tick();
        const qint64 c1 = sent();
        QVERIFY(c1 - c0 >= 102'400);
        QCOMPARE(live.RateOut, float((c1 - c0) / 1024.0));
        QVERIFY(ip({"link", "del", "wtg0"}));
        for (int i = 0; i < 3; ++i) {
            const TickFigures t = m.tick();
            QCOMPARE(t.RateOut, 0.0f);
            QVERIFY(!t.OutActive && !t.InActive);
            QCOMPARE(t.PrevOut, c1 - c0);
            QCOMPARE(m.graph.value1.last(), 0.0);
        }
        QVERIFY2(make(), qPrintable(m_net.error()));
        QVERIFY(m_net.sendFrames("wtg0", 50, 1024));
        const TickFigures back = m.tick();
        const qint64 c2 = sent();
        QCOMPARE(back.RateOut, 0.0f); // no spike
        QCOMPARE(back.PrevOut, c1 - c0 + c2);
        QVERIFY(m_net.sendFrames("wtg0", 200, 1024));
        const TickFigures resumed = m.tick();
        const qint64 c3 = sent();
        QCOMPARE(resumed.RateOut, float((c3 - c2) / 1024.0));
        QVERIFY(resumed.RateOut >= 200.0f);
        QVERIFY(ip({"link", "del", "wtg0"}));
        for (int i = 0; i < 8; ++i) {
            const TickFigures t = m.tick();
            QCOMPARE(t.RateOut, 0.0f);
            QCOMPARE(t.PrevOut, c1 - c0 + c3);
        }
        QCOMPARE(m.monitor.figures().MaxOut, 0.0f);
        QCOMPARE(m.monitor.figures().AvgOut, 0.0f);
        QVERIFY(m.boxes.shown.isEmpty()); // no message about the adapter
    }
};

QTEST_GUILESS_MAIN(TestLinuxCounterReader)
#include "tst_linuxcounterreader.moc"
