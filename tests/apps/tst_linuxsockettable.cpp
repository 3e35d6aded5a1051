#include "apps/AppsMeter.h"
#include "apps/LinuxAdapterAddresses.h"
#include "apps/LinuxSocketTable.h"
#include "apps/ProcProcesses.h"
#include "net/LinuxAdapterCounters.h"
#include "support/TestNetns.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// The real socket table and process list in a network namespace of the test's own: TCP
// connections over the loopback, IPv4 and IPv6, with known bytes each way.
class TestLinuxSocketTable : public QObject {
    Q_OBJECT

    // A connected pair over the loopback of one family; the descriptors close with it.
    struct Pair {
        int client = -1;
        int server = -1;
        ~Pair() {
            for (int fd : {client, server})
                if (fd >= 0)
                    close(fd);
        }
    };

    static bool connectPair(int family, Pair& p) {
        const int listener = socket(family, SOCK_STREAM, 0);
        sockaddr_storage ss{};
        socklen_t len = 0;
        if (family == AF_INET) {
            auto* a = reinterpret_cast<sockaddr_in*>(&ss);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            len = sizeof *a;
        } else {
            auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
            len = sizeof *a;
        }
        const auto* addr = reinterpret_cast<sockaddr*>(&ss);
        const bool ok = listener >= 0 && bind(listener, addr, len) == 0 &&
                        listen(listener, 1) == 0 &&
                        getsockname(listener, reinterpret_cast<sockaddr*>(&ss), &len) == 0 &&
                        (p.client = socket(family, SOCK_STREAM, 0)) >= 0 &&
                        ::connect(p.client, addr, len) == 0 &&
                        (p.server = accept(listener, nullptr, nullptr)) >= 0;
        if (listener >= 0)
            close(listener);
        return ok;
    }

    // Writes and reads whole amounts (the buffers of the loopback hold them in pieces).
    static bool move(int from, int to, std::size_t bytes) {
        std::vector<char> buf(16384, 'x');
        std::size_t sent = 0, got = 0;
        while (got < bytes) {
            if (sent < bytes) {
                const ssize_t n =
                    send(from, buf.data(), std::min(buf.size(), bytes - sent), MSG_DONTWAIT);
                if (n > 0)
                    sent += std::size_t(n);
            }
            const ssize_t n = recv(to, buf.data(), buf.size(), sent < bytes ? MSG_DONTWAIT : 0);
            if (n > 0)
                got += std::size_t(n);
            else if (n == 0)
                return false;
        }
        return true;
    }

    static std::uint32_t inode(int fd) {
        struct stat st;
        return fstat(fd, &st) == 0 ? std::uint32_t(st.st_ino) : 0;
    }

    // The row of a descriptor's socket; the acknowledgement of the last bytes may still be on
    // its way, so the table is read until the row shows them (a few reads at most).
    static bool row(int fd, std::uint64_t acked, TcpSocket& out) {
        LinuxSocketTable table;
        std::vector<TcpSocket> rows;
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (!table.read(rows))
                return false;
            for (const TcpSocket& s : rows)
                if (s.inode == inode(fd) && s.bytesAcked >= acked) {
                    out = s;
                    return true;
                }
            usleep(10000);
        }
        return false;
    }

    TestNetns m_net;

private Q_SLOTS:
    void initTestCase() {
        if (!m_net.setUp())
            QSKIP(qPrintable(m_net.error()));
    }

    void counters_data() {
        QTest::addColumn<int>("family");
        QTest::newRow("IPv4") << AF_INET;
        QTest::newRow("IPv6") << AF_INET6;
    }
    void counters() {
        QFETCH(int, family);
        Pair p;
        QVERIFY(connectPair(family, p));
        QVERIFY(move(p.client, p.server, 300000));
        QVERIFY(move(p.server, p.client, 70000));
        // The kernel counts the connecting end's SYN as one byte acknowledged; the accepting
        // end starts counting after the handshake.
        TcpSocket client, server;
        QVERIFY(row(p.client, 300001, client));
        QVERIFY(row(p.server, 70000, server));
        QCOMPARE(client.bytesAcked, 300001u);
        QCOMPARE(client.bytesReceived, 70000u);
        QCOMPARE(server.bytesReceived, 300000u);
        QCOMPARE(server.bytesAcked, 70000u);
        QVERIFY(client.counted && server.counted);
        QCOMPARE(client.uid, std::uint32_t(getuid()));
        QVERIFY(client.cookie != 0 && client.cookie != server.cookie);
        QCOMPARE(client.local.family,
                 family == AF_INET ? IpAddress::Family::V4 : IpAddress::Family::V6);
        QVERIFY(client.local.loopback() && client.remote.loopback());
        QCOMPARE(client.remotePort, server.localPort);
        QCOMPARE(server.remotePort, client.localPort);
    }

    // Both families in one read.
    void bothFamilies() {
        Pair four, six;
        QVERIFY(connectPair(AF_INET, four));
        QVERIFY(connectPair(AF_INET6, six));
        std::vector<TcpSocket> rows;
        QVERIFY(LinuxSocketTable().read(rows));
        int found = 0;
        for (const TcpSocket& s : rows)
            for (int fd : {four.client, four.server, six.client, six.server})
                found += s.inode == inode(fd);
        QCOMPARE(found, 4);
    }

    // A closing socket is reported with its last counters while watched, and only then.
    void closedReports() {
        LinuxSocketTable table;
        std::vector<TcpSocket> rows;
        QVERIFY(!table.readClosed(rows));
        table.watchClosed(true);
        QVERIFY(table.readClosed(rows));
        QVERIFY(rows.empty());
        std::uint64_t cookie = 0;
        {
            Pair p;
            QVERIFY(connectPair(AF_INET6, p));
            QVERIFY(move(p.client, p.server, 120000));
            TcpSocket client;
            QVERIFY(row(p.client, 120001, client));
            cookie = client.cookie;
        }
        // The kernel reports the socket when it is freed, just after the close.
        bool found = false;
        for (int attempt = 0; attempt < 100 && !found; ++attempt) {
            QVERIFY(table.readClosed(rows));
            for (const TcpSocket& s : rows)
                if (s.cookie == cookie) {
                    found = true;
                    QVERIFY(s.counted);
                    QCOMPARE(s.bytesAcked, 120002u); // the FIN counts as a byte too
                    QCOMPARE(s.inode, 0u);
                }
            if (!found)
                usleep(10000);
        }
        QVERIFY(found);
        table.watchClosed(false);
        QVERIFY(!table.readClosed(rows));
    }

    // The whole chain on the loopback: this test program holds both ends, and what they moved
    // after the baseline is its row, named from /proc.
    void meter() {
        Pair p;
        QVERIFY(connectPair(AF_INET, p));
        LinuxSocketTable table;
        ProcProcesses processes;
        LinuxAdapterAddresses addresses;
        LinuxAdapterCounters counters;
        AppsMeter meter({table, processes, addresses});
        QVERIFY(meter.step(QStringLiteral("lo"), {}).baseline);
        QVERIFY(move(p.client, p.server, 200000));
        QVERIFY(move(p.server, p.client, 50000));
        TcpSocket settled;
        QVERIFY(row(p.client, 200000, settled));
        QVERIFY(row(p.server, 50000, settled));
        const AppsSample s = meter.step(QStringLiteral("lo"), {});
        QVERIFY(!s.baseline && s.readable);
        QCOMPARE(s.programs.size(), 1);
        QCOMPARE(s.programs[0].name, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        // On the loopback each end receives what the other sent.
        QCOMPARE(s.programs[0].bytes, (Traffic{250000, 250000}));
        QCOMPARE(s.programs[0].connections, 2);
        QCOMPARE(meter.scans(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLinuxSocketTable)
#include "tst_linuxsockettable.moc"
