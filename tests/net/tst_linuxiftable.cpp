/*
 * Builds a network namespace with extra links and checks interface rows, their type and state, and
 * their traffic counters against what the kernel reports there. initTestCase has to run first,
 * because later slots look for the wtdown link it adds. Two slots take a reading, send UDP through
 * the namespace, read again and compare the growth with the bytes sent. The table and the message
 * boxes are shared by the slots, while the helper is built afresh in each slot that uses one.
 */
#include "net/CIpHelper.h"
#include "net/LinuxAdapterCounters.h"
#include "net/LinuxIfTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestNetns.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

// The Linux table against the kernel, inside namespaces this test makes.
class TestLinuxIfTable : public QObject {
    Q_OBJECT

    TestNetns m_net;
    LinuxIfTable m_table;
    FakeMessageBoxes m_boxes;

    // Gives a null pointer when no row has that description, so callers verify the result before
    // they dereference it.
    CInterfacePtr find(const CInterfacesPtr& all, const QString& name) {
        for (const CInterfacePtr& rec : *all)
            if (rec->InterfaceDescription() == name)
                return rec;
        return {};
    }

private Q_SLOTS:
    // Skipping here skips the whole class, so a machine where the namespace cannot be made reports
    // a skip, not failures.
    void initTestCase() {
        if (!m_net.setUp())
            QSKIP(qPrintable(m_net.error()));
        // An interface that stays DOWN.
        QVERIFY2(
            m_net.run("ip", {"link", "add", "wtdown", "type", "veth", "peer", "name", "wtdown1"}),
            qPrintable(m_net.error()));
    }

    void listsEveryInterfaceWithLoopbackLast() {
        CIpHelper helper(m_table, m_boxes);
        const CInterfacesPtr all = helper.Interfaces();
        QStringList names;
        for (const CInterfacePtr& rec : *all)
            names << rec->InterfaceDescription();
        QVERIFY2(names.contains("wtdown"), qPrintable(names.join(',')));
        QVERIFY(names.contains("wt0"));
        QCOMPARE(names.last(), QStringLiteral("lo"));
        // With lo last, this also rules out a list that holds nothing but the loopback.
        QVERIFY(names.first() != QStringLiteral("lo"));
    }

    // What a row is and whether it is up, as the options dialog's first-run choice reads them:
    // veth ends are links made in software, the loopback is the loopback.
    void typeAndStateOfEachRow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint32>("type");
        QTest::addColumn<qint32>("status");
        using namespace IfTableLayout;
        QTest::newRow("veth, up") << "wt0" << qint32(TypeVirtual) << qint32(OperStatusOperational);
        QTest::newRow("veth, down") << "wtdown" << qint32(TypeVirtual) << 0;
        QTest::newRow("loopback") << "lo" << qint32(TypeSoftwareLoopback)
                                  << qint32(OperStatusOperational);
    }
    void typeAndStateOfEachRow() {
        QFETCH(QString, name);
        QFETCH(qint32, type);
        QFETCH(qint32, status);
        CIpHelper helper(m_table, m_boxes);
        const CInterfacePtr rec = find(helper.Interfaces(), name);
        QVERIFY(rec);
        QCOMPARE(rec->InterfaceType(), type);
        QCOMPARE(rec->OperationalStatus(), status);
    }

    void countersMoveByTheBytesSent() {
        CIpHelper helper(m_table, m_boxes);
        const CInterfacePtr before = find(helper.Interfaces(), "wt0");
        QVERIFY(before);
        const int count = 1000, size = 1000;
        QVERIFY(m_net.sendUdp(count, size));
        // Leaves the counters time to settle before the second reading.
        QThread::msleep(100);
        const CInterfacePtr after = find(helper.Interfaces(), "wt0");
        QVERIFY(after);
        const qint64 expected = qint64(count) * (size + TestNetns::HeaderBytes);
        // The record's counter is treated as 32 bits wide and may wrap between the readings.
        // Adding 2^32 before the modulo keeps the difference positive: from 4294967000 to 704
        // gives -4294966296, then 1000.
        QCOMPARE((after->OctetsSent() - before->OctetsSent() + (qint64(1) << 32)) %
                     (qint64(1) << 32),
                 expected);
        // The datagrams only leave through wt0, so its receive side must stand still.
        QCOMPARE(after->OctetsReceived(), before->OctetsReceived());
        QVERIFY(m_boxes.shown.isEmpty());
    }

    // Every adapter at once, as the usage history reads them: each link of the namespace once,
    // with the kernel's own 64-bit counters, the veth and the loopback no network cards.
    void everyAdapterAtOnce() {
        std::vector<AdapterCounters> before;
        QVERIFY(LinuxAdapterCounters().readAll(before));
        const QStringList links =
            QDir("/sys/class/net").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Holds only if /sys/class/net shows the same namespace that readAll asks about.
        QCOMPARE(qsizetype(before.size()), links.size());
        const int count = 500, size = 700;
        QVERIFY(m_net.sendUdp(count, size));
        QThread::msleep(100);
        std::vector<AdapterCounters> after;
        QVERIFY(LinuxAdapterCounters().readAll(after));
        for (const AdapterCounters& a : after) {
            const QString name = QString::fromStdString(a.name);
            QVERIFY2(links.contains(name), a.name.c_str());
            QVERIFY2(!a.physical, a.name.c_str()); // veth and loopback only here
            // The kernel's counters, read apart from rtnetlink.
            auto stat = [&](const char* which) {
                // A file that does not open reads as 0, which fails the comparison unless the
                // adapter's counter is 0 too.
                QFile f(QStringLiteral("/sys/class/net/%1/statistics/%2").arg(name, which));
                return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toULongLong() : 0;
            };
            // Exact equality needs quiet links between readAll and this read, hence the pause
            // after sending.
            QCOMPARE(a.download, quint64(stat("rx_bytes")));
            QCOMPARE(a.upload, quint64(stat("tx_bytes")));
        }
        auto wt0 = [](const std::vector<AdapterCounters>& rows) {
            for (const AdapterCounters& a : rows)
                if (a.name == "wt0")
                    return a;
            // A missing wt0 counts as a default row, so the growth check below fails instead of
            // reading past the list.
            return AdapterCounters{};
        };
        // These counters are 64-bit, so a plain difference will do, without the wrap handling used
        // above.
        QCOMPARE(wt0(after).upload - wt0(before).upload,
                 quint64(count) * (size + TestNetns::HeaderBytes));
    }
};

QTEST_GUILESS_MAIN(TestLinuxIfTable)
#include "tst_linuxiftable.moc"
