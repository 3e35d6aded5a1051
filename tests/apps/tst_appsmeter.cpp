/*
 * Drives an AppsMeter with scripts on a fake socket table, process list and set of adapter
 * addresses, and compares its answers with a line of text. step() turns one line of a script into
 * a change of the fakes or a read, run() plays a whole script, and rows() writes the last sample
 * as text. The fakes and the meter keep their state between steps, so the order of a script is
 * part of the test. The tests cover the split of one adapter's growth, the number of process
 * scans, the split over all adapters and the watch for closing sockets.
 */
#include "apps/AppsMeter.h"
#include "support/FakeAdapterAddresses.h"
#include "support/FakeProcesses.h"
#include "support/FakeSocketTable.h"

#include <QHostAddress>
#include <QTest>
#include <QtEndian>
#include <algorithm>

// The attribution of an adapter's growth, given as steps on fake sources:
//   "sock COOKIE INODE UID LOCAL REMOTE RECEIVED ACKED" adds or updates a connection,
//   "gone COOKIE" closes it, "proc PID UID NAME INODE..." starts a process holding sockets,
//   "exit PID" ends one, "hide PID" makes its descriptors unreadable, "fail" makes the next
//   read of the table fail, "read DOWN UP" reads with the adapter's own growth.
// The last read's rows read "name down/up" sorted by name, then "other", then "none" (not
// attributed). The watched adapter eth0 has 10.0.0.1 and 2001:db8::1.
class TestAppsMeter : public QObject {
    Q_OBJECT

    struct World {
        // The fakes stand before the meter because members are built in order and destroyed in
        // reverse: the meter is made from them and must go first. The steps change these same
        // objects, which is how the meter meets a new state at its next read.
        FakeSocketTable table;
        FakeProcesses processes;
        FakeAdapterAddresses addresses;
        AppsMeter meter{{table, processes, addresses}};
        // Keeps only the latest read; earlier ones matter for the state they leave in the meter.
        AppsSample last;
        // Passed along with each "read"; a "watch" step changes it for the reads that follow.
        QString adapter = QStringLiteral("eth0");
    };

    static IpAddress address(const QString& text) {
        const QHostAddress h(text);
        if (h.protocol() == QAbstractSocket::IPv4Protocol) {
            const quint32 v4 = qToBigEndian(h.toIPv4Address());
            return IpAddress::v4(&v4);
        }
        const Q_IPV6ADDR v6 = h.toIPv6Address();
        return IpAddress::v6(v6.c);
    }

    // The machine the scripts run on. With lo and docker0 a connection can belong to another
    // adapter, or run between two of the machine's own addresses.
    static void addresses(FakeAdapterAddresses& a) {
        a.rows = {{"eth0", address("10.0.0.1")},
                  {"eth0", address("2001:db8::1")},
                  {"lo", address("127.0.0.1")},
                  {"lo", address("::1")},
                  {"docker0", address("172.17.0.1")}};
    }

    // Carries out one step: the first word selects it and the fields follow. They are parted by
    // exactly one space, as a second one would make an empty field and shift the rest.
    static void step(World& w, const QString& text) {
        const QStringList a = text.split(QLatin1Char(' '));
        // A field that is missing or no number reads as 0: value() gives an empty string past the
        // end of the list.
        const auto n = [&](int i) { return a.value(i).toULongLong(); };
        const QString verb = a[0];
        if (verb == QLatin1String("sock")) {
            TcpSocket s;
            s.cookie = n(1);
            s.inode = std::uint32_t(n(2));
            s.uid = std::uint32_t(n(3));
            s.local = address(a[4]);
            s.remote = address(a[5]);
            s.bytesReceived = n(6);
            s.bytesAcked = n(7);
            // "nocount": the system gave no counters; "pid=N": the table names the owner itself,
            // as Windows' does.
            const QStringList flags = a.mid(8);
            // With "nocount" the two counters in the step are only placeholders for the fields,
            // not measured zeros.
            s.counted = !flags.contains(QLatin1String("nocount"));
            for (const QString& f : flags)
                if (f.startsWith(QLatin1String("pid=")))
                    s.pid = f.mid(4).toUInt();
            // The cookie tells whether the connection is known. A known one has its whole row
            // replaced, so a flag such as "nocount" or "pid=10" holds only if the next "sock" step
            // repeats it.
            auto it = std::find_if(w.table.rows.begin(), w.table.rows.end(),
                                   [&](const TcpSocket& r) { return r.cookie == s.cookie; });
            if (it == w.table.rows.end())
                w.table.rows.push_back(s);
            else
                *it = s;
        } else if (verb == QLatin1String("closed")) {
            // "closed COOKIE RECEIVED ACKED": the report of its end, out of the table. The kernel
            // reports no inode and root as the owner of a freed socket.
            auto it = std::find_if(w.table.rows.begin(), w.table.rows.end(),
                                   [&](const TcpSocket& r) { return r.cookie == n(1); });
            TcpSocket s;
            if (it != w.table.rows.end()) {
                s = *it;
                w.table.rows.erase(it);
            } else {
                s.cookie = n(1);
                s.local = address(QStringLiteral("10.0.0.1"));
                s.remote = address(QStringLiteral("1.2.3.4"));
                s.counted = true;
            }
            s.inode = 0;
            s.uid = 0;
            s.bytesReceived = n(2);
            s.bytesAcked = n(3);
            w.table.closed.push_back(s);
        } else if (verb == QLatin1String("reported")) {
            w.table.closed.push_back(w.table.closed.back());
        } else if (verb == QLatin1String("inflight")) {
            // "inflight COOKIE RECEIVED ACKED": closed after the dump, reported before the read.
            auto it = std::find_if(w.table.rows.begin(), w.table.rows.end(),
                                   [&](const TcpSocket& r) { return r.cookie == n(1); });
            TcpSocket s = *it;
            s.inode = 0;
            s.uid = 0;
            s.bytesReceived = n(2);
            s.bytesAcked = n(3);
            w.table.closed.push_back(s);
        } else if (verb == QLatin1String("twice")) {
            // Copies the last row, so the table then has two entries with one cookie; a "sock"
            // step has to come first.
            w.table.rows.push_back(w.table.rows.back());
        } else if (verb == QLatin1String("gone")) {
            // The row goes without a report of its final counters, so what it moved since the last
            // read is lost to the meter.
            std::erase_if(w.table.rows, [&](const TcpSocket& r) { return r.cookie == n(1); });
        } else if (verb == QLatin1String("proc")) {
            // Inodes start at the fifth word, and a process without any holds no socket. The entry
            // under the PID is replaced as a whole.
            FakeProcesses::Process p;
            p.uid = std::uint32_t(n(2));
            p.info.name = a[3];
            for (int i = 4; i < a.size(); ++i)
                p.sockets.push_back(std::uint32_t(n(i)));
            w.processes.processes[int(n(1))] = p;
        } else if (verb == QLatin1String("exit")) {
            w.processes.processes.erase(int(n(1)));
        } else if (verb == QLatin1String("hide")) {
            // Marks the entry that an earlier "proc" step made, so it has to come after that step.
            w.processes.processes[int(n(1))].hidden = true;
        } else if (verb == QLatin1String("vanish")) {
            w.processes.processes[int(n(1))].vanishing = true;
        } else if (verb == QLatin1String("fail")) {
            // Holds for a single read: the "read" step clears it again.
            w.table.failing = true;
        } else if (verb == QLatin1String("watch")) {
            w.adapter = a[1];
        } else if (verb == QLatin1String("read")) {
            // The two numbers are the growth since the last read, not running counters as in
            // "sock". They reach the meter apart from the table, so a script can make the two
            // disagree.
            w.last = w.meter.step(w.adapter, {qint64(n(1)), qint64(n(2))});
            w.table.failing = false;
        } else {
            // QFAIL leaves only step(): run() goes on with the script, but the test already counts
            // as failed.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + text));
        }
    }

    // Writes a sample the way the rows expect it, such as "curl 200/20 (1 of 2 without bytes);
    // other 0/0; none 100/10". The last two parts are there even at 0; a program appears only if
    // the sample lists it.
    static QString rows(const AppsSample& s) {
        QList<ProgramTraffic> programs = s.programs;
        // Sorted on a copy, so no expectation depends on the order in which the meter lists the
        // programs.
        std::sort(programs.begin(), programs.end(),
                  [](const auto& a, const auto& b) { return a.name < b.name; });
        QStringList out;
        // Connections given without bytes are shown as "(2 of 3 without bytes)".
        const auto text = [](const QString& name, const Traffic& t, const ProgramTraffic& p) {
            const QString bytes =
                QStringLiteral("%1 %2/%3").arg(name).arg(t.download).arg(t.upload);
            if (p.uncounted == 0)
                return bytes;
            return bytes +
                   QStringLiteral(" (%1 of %2 without bytes)").arg(p.uncounted).arg(p.connections);
        };
        for (const ProgramTraffic& p : programs)
            out << text(p.name, p.bytes, p);
        // The rest belongs to no connection, so it is given an empty ProgramTraffic and never gets
        // the note on missing bytes.
        out << text(QStringLiteral("other"), s.otherUsers.bytes, s.otherUsers)
            << text(QStringLiteral("none"), s.notAttributed, {});
        return out.join(QStringLiteral("; "));
    }

    // Plays a script on a fresh World. The caller owns the result; it is handed over by pointer
    // because the meter goes on using the fakes inside it.
    static World* run(const QStringList& steps) {
        auto* w = new World;
        addresses(w->addresses);
        // The user whose programs are named: sockets of user 1000 are traced to a process, while
        // those of 1001 go to "other".
        w->processes.own = 1000;
        for (const QString& s : steps)
            step(*w, s);
        return w;
    }

private Q_SLOTS:
    // Only a script's last read is compared. A program's figure is the socket's counters now less
    // those at the read before, and "none" is what then remains of the adapter's growth.
    void rules_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        const QString curl = QStringLiteral("proc 10 1000 curl 100");
        // The 5000/300 may have passed long before the meter looked, so curl is listed with 0/0
        // and the whole growth goes to "none".
        QTest::newRow("the first read is a baseline")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 5000 300", curl, "read 9000 900"}
            << "curl 0/0; other 0/0; none 9000/900";
        // curl gets 5600 - 5000 = 600 and 350 - 300 = 50, which leaves 100/10 of the adapter's
        // 700/60.
        QTest::newRow("a socket's past never counts")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 5000 300", curl, "read 0 0",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 5600 350", "read 700 60"}
            << "curl 600/50; other 0/0; none 100/10";
        // The read before found a table without this socket, so its full 5000/300 passed since
        // then.
        QTest::newRow("a new socket counts all it moved since the last read")
            << QStringList{"read 0 0", "sock 1 100 1000 10.0.0.1 1.2.3.4 5000 300", curl,
                           "read 6000 400"}
            << "curl 5000/300; other 0/0; none 1000/100";
        // Inode 100 comes back under cookie 2. Matched by inode alone, the 300 would be held
        // against the old socket's 5000 and count nothing.
        QTest::newRow("a reused inode is a new socket of its new holder")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 5000 0",
                           curl,
                           "read 0 0",
                           "gone 1",
                           "exit 10",
                           "sock 2 100 1000 10.0.0.1 1.2.3.4 300 0",
                           "proc 11 1000 wget 100",
                           "read 400 0"}
            << "wget 300/0; other 0/0; none 100/0";
        // The reverse case: the cookie stays and the inode changes. The difference of 4000 cannot
        // be put down to wget, which starts at 0, so it stays in "none".
        QTest::newRow("a cookie under another inode counts nothing of its past")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 5000 0",
                           curl,
                           "read 0 0",
                           "sock 1 200 1000 10.0.0.1 1.2.3.4 9000 0",
                           "proc 11 1000 wget 200",
                           "read 4000 0"}
            << "wget 0/0; other 0/0; none 4000/0";
        // No row is left to read final counters from, so all 500 stay in "none". Without a
        // connection curl is not listed either.
        QTest::newRow("a closed socket's last bytes are not attributed")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 5000 0",
                           curl,
                           "read 0 0",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 5100 0",
                           "read 100 0",
                           "gone 1",
                           "read 500 0"}
            << "other 0/0; none 500/0";
        // The lowered 100 becomes the new start, so the last read counts 400 - 100 = 300 down and
        // 700 - 600 = 100 up.
        QTest::newRow("a counter that goes down counts nothing, then counts on")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 5000 500",
                           curl,
                           "read 0 0",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 100 600",
                           "read 200 200",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 400 700",
                           "read 300 100"}
            << "curl 300/100; other 0/0; none 0/0";
        // The zeros must not become the start, or the last read would count 5200 instead of 5200 -
        // 5000 = 200. The 200 also holds bytes of the read before, which is why it exceeds this
        // read's 150 and "none" is 0.
        QTest::newRow("counters left out count nothing and keep the start")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 5000 0",
                           curl,
                           "read 0 0",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 0 0 nocount",
                           "read 50 0",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 5200 0",
                           "read 150 0"}
            << "curl 200/0; other 0/0; none 0/0";
        // The inode falls to 0, but the owner found earlier is kept with the socket: 5800 - 5000 =
        // 800. Unlike the change from inode 100 to 200 above, this does not start the socket anew.
        QTest::newRow("the process gone, its orphan socket stays its program's")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 5000 0",
                           curl,
                           "read 0 0",
                           "read 0 0",
                           "exit 10",
                           "sock 1 0 1000 10.0.0.1 1.2.3.4 5800 0",
                           "read 900 0"}
            << "curl 800/0; other 0/0; none 100/0";
        // The socket is the user's own, so it cannot go to "other", and no process holds its
        // inode: its 800 stay in "none".
        QTest::newRow("a process gone before a scan found it: not attributed")
            << QStringList{"read 0 0", "sock 1 100 1000 10.0.0.1 1.2.3.4 800 0", "read 900 0"}
            << "other 0/0; none 900/0";
        QTest::newRow("a process that ends during the scan: not attributed")
            << QStringList{"read 0 0", "sock 1 100 1000 10.0.0.1 1.2.3.4 800 0", curl, "vanish 10",
                           "read 900 0"}
            << "other 0/0; none 900/0";
        // Inode 0 gives nothing to look for among the processes, and no earlier read knew the
        // owner.
        QTest::newRow("an orphan seen first: not attributed")
            << QStringList{"read 0 0", "sock 1 0 1000 10.0.0.1 1.2.3.4 800 0", "read 900 0"}
            << "other 0/0; none 900/0";
        // The user id in the table is enough for "other", so 700/70 are placed there although no
        // process can be read.
        QTest::newRow("other users' sockets, their processes unreadable")
            << QStringList{"read 0 0", "sock 1 100 1001 10.0.0.1 1.2.3.4 700 70",
                           "proc 20 1001 firefox 100", "hide 20", "read 1000 100"}
            << "other 700/70; none 300/30";
        // Being able to read the process changes nothing: firefox must not appear by name.
        QTest::newRow("another user's process readable (root) still counts as other users'")
            << QStringList{"read 0 0", "sock 1 100 1001 10.0.0.1 1.2.3.4 700 70",
                           "proc 20 1001 firefox 100", "read 1000 100"}
            << "other 700/70; none 300/30";
        // Two processes and three sockets, over IPv4 and IPv6, make one row: 100 + 200 + 400 = 700
        // and 1 + 2 + 4 = 7. wget holds no socket and gets no row.
        QTest::newRow("programs grouped by name, sockets and processes summed")
            << QStringList{"read 0 0",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 100 1",
                           "sock 2 101 1000 10.0.0.1 1.2.3.5 200 2",
                           "sock 3 102 1000 2001:db8::1 2001:db8:9::9 400 4",
                           "proc 10 1000 curl 100 101",
                           "proc 11 1000 curl 102",
                           "proc 12 1000 wget",
                           "read 700 7"}
            << "curl 700/7; other 0/0; none 0/0";
        // Inode 0 alone would leave the owner unknown, as in the orphan's row; pid=10 leads
        // straight to curl.
        QTest::newRow("the owner named by the table: no scan, no inode")
            << QStringList{"read 0 0", "sock 1 0 1000 10.0.0.1 1.2.3.4 300 30 pid=10", curl,
                           "read 300 30"}
            << "curl 300/30; other 0/0; none 0/0";
        // There is no process 99, and the bytes must not fall to curl just because it is the only
        // one running.
        QTest::newRow("the owner named by the table has ended")
            << QStringList{"read 0 0", "sock 1 0 1000 10.0.0.1 1.2.3.4 300 30 pid=99", curl,
                           "read 300 30"}
            << "other 0/0; none 300/30";
        // Connections without counters still belong to curl or to the other users and are counted
        // in the note. With no bytes to take off, the full 300/30 stay in "none".
        QTest::newRow("bytes withheld (no administrator): connections listed, bytes the rest's")
            << QStringList{"read 0 0",
                           "sock 1 0 1000 10.0.0.1 1.2.3.4 0 0 nocount pid=10",
                           "sock 2 0 1000 10.0.0.1 1.2.3.5 0 0 nocount pid=10",
                           "sock 3 0 1001 10.0.0.1 1.2.3.6 0 0 nocount pid=20",
                           curl,
                           "read 300 30"}
            << "curl 0/0 (2 of 2 without bytes); other 0/0 (1 of 1 without bytes); none 300/30";
        QTest::newRow("bytes given for some connections only: those counted")
            << QStringList{"read 0 0", "sock 1 0 1000 10.0.0.1 1.2.3.4 0 0 nocount pid=10",
                           "sock 2 0 1000 10.0.0.1 1.2.3.5 200 20 pid=10", curl, "read 300 30"}
            << "curl 200/20 (1 of 2 without bytes); other 0/0; none 100/10";
        QTest::newRow("an IPv4 address through an IPv6 socket")
            << QStringList{"read 0 0", "sock 1 100 1000 ::ffff:10.0.0.1 ::ffff:1.2.3.4 300 30",
                           curl, "read 300 30"}
            << "curl 300/30; other 0/0; none 0/0";
        // The first local address is docker0's. The other two connections leave from eth0's
        // address but end on the machine itself, so eth0 does not carry them, and curl has nothing
        // to be listed for.
        QTest::newRow("another adapter's and the machine's own connections are left out")
            << QStringList{"read 0 0",
                           "sock 1 100 1000 172.17.0.1 172.17.0.2 300 0",
                           "sock 2 101 1000 10.0.0.1 10.0.0.1 400 0",
                           "sock 3 102 1000 10.0.0.1 127.0.0.1 500 0",
                           "proc 10 1000 curl 100 101 102",
                           "read 50 0"}
            << "other 0/0; none 50/0";
        QTest::newRow("the loopback watched: its connections only")
            << QStringList{"watch lo",
                           "read 0 0",
                           "sock 1 100 1000 127.0.0.5 127.0.0.1 300 0",
                           "sock 2 101 1000 ::1 ::1 400 0",
                           "sock 3 102 1000 10.0.0.1 1.2.3.4 500 0",
                           "proc 10 1000 curl 100 101 102",
                           "read 800 0"}
            << "curl 700/0; other 0/0; none 100/0";
        // Each direction is cut off by itself: 700 - 800 becomes 0, while 100 - 90 = 10 stays. The
        // program's row is not scaled down to fit.
        QTest::newRow("rows above the adapter's growth: not attributed is 0")
            << QStringList{"read 0 0", "sock 1 100 1000 10.0.0.1 1.2.3.4 800 90", curl,
                           "read 700 100"}
            << "curl 800/90; other 0/0; none 0/10";
        // Counted once per entry it would be 1600, more than the adapter's 1000.
        QTest::newRow("a socket listed twice counts once")
            << QStringList{"read 0 0", "sock 1 100 1000 10.0.0.1 1.2.3.4 800 0", "twice", curl,
                           "read 1000 0"}
            << "curl 800/0; other 0/0; none 200/0";
        // No successful read has seen this socket yet. If the read after the failure were not a
        // baseline, all 900 would count as new, although 800 of them had passed by the failed
        // read.
        QTest::newRow("a failed read: all not attributed, the next read a baseline")
            << QStringList{"read 0 0",    "sock 1 100 1000 10.0.0.1 1.2.3.4 800 0",
                           curl,          "fail",
                           "read 1000 0", "sock 1 100 1000 10.0.0.1 1.2.3.4 900 0",
                           "read 150 0"}
            << "curl 0/0; other 0/0; none 150/0";
    }
    void rules() {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        std::unique_ptr<World> w(run(steps));
        QCOMPARE(rows(w->last), expected);
        // The rows and the rest add up to the adapter's growth unless the rows exceed it.
        Traffic sum = w->last.notAttributed;
        // Adds the parts up from the sample itself, so an error in the text of rows() cannot hide
        // a wrong sum.
        sum += w->last.otherUsers.bytes;
        for (const ProgramTraffic& p : w->last.programs)
            sum += p.bytes;
        // The parts may exceed the growth but not fall short of it: for 800/90 against 700/100 the
        // sums are 800/100.
        QVERIFY(sum.download >= w->last.adapterGrowth.download);
        QVERIFY(sum.upload >= w->last.adapterGrowth.upload);
        // A rest above 0 means that the rows did not use up the growth, so the sum must then be
        // exact.
        if (w->last.notAttributed.download > 0)
            QCOMPARE(sum.download, w->last.adapterGrowth.download);
        if (w->last.notAttributed.upload > 0)
            QCOMPARE(sum.upload, w->last.adapterGrowth.upload);
    }

    // The process list is read only when a socket of the user's own appears that no scan has
    // looked for: a quiet machine costs no scan, nor do other users' or unfound sockets.
    void scans_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("scans");
        QTest::newRow("no sockets") << QStringList{"read 0 0", "read 0 0"} << 0;
        // The first read looks for inode 100; new counters on a known socket are no reason to look
        // again.
        QTest::newRow("the same sockets read after read")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 0 0",
                           "proc 10 1000 curl 100",
                           "read 0 0",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 10 0",
                           "read 10 0",
                           "read 0 0",
                           "read 0 0"}
            << 1;
        // Process 10 holds inode 101 from the start, but socket 2 enters the table only later, and
        // its first sight costs the second scan.
        QTest::newRow("a new socket") << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 0 0",
                                                     "proc 10 1000 curl 100 101",
                                                     "read 0 0",
                                                     "read 0 0",
                                                     "sock 2 101 1000 10.0.0.1 1.2.3.4 0 0",
                                                     "read 0 0",
                                                     "read 0 0"}
                                      << 2;
        // The meter has to remember that inode 100 was looked for in vain, or each of the three
        // reads would scan.
        QTest::newRow("a socket no process holds is looked for once")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 0 0", "read 0 0", "read 0 0",
                           "read 0 0"}
            << 1;
        QTest::newRow("owners named by the table never")
            << QStringList{"sock 1 0 1000 10.0.0.1 1.2.3.4 0 0 pid=10", "proc 10 1000 curl",
                           "read 0 0", "read 0 0"}
            << 0;
        QTest::newRow("other users' sockets never")
            << QStringList{"sock 1 100 1001 10.0.0.1 1.2.3.4 0 0", "read 0 0", "read 0 0"} << 0;
        // Every adapter's connections are read at once, for the history of all of them.
        QTest::newRow("another adapter's socket once")
            << QStringList{"sock 2 101 1000 172.17.0.1 172.17.0.2 0 0", "read 0 0", "read 0 0"}
            << 1;
    }
    void scans() {
        QFETCH(QStringList, steps);
        QFETCH(int, scans);
        std::unique_ptr<World> w(run(steps));
        // The meter's own count must agree with the listings the fake saw, so a scan it failed to
        // count would show.
        QCOMPARE(w->meter.scans(), scans);
        QCOMPARE(w->processes.listings, scans);
    }

    // One read puts each connection on the adapter of its local address; a connection between
    // two of the machine's own addresses on the loopback, which carries it.
    void everyAdapter_data() {
        // The adapters are parted by " | " and sorted by name. One without a connection is left
        // out, such as lo in the first row.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        // Socket 3 belongs to user 1001, so its 9/1 go to "other" on the same eth0 that has curl's
        // 500/20.
        QTest::newRow("each on its own adapter")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 0 0",
                           "sock 2 101 1000 172.17.0.1 172.17.0.2 0 0",
                           "sock 3 102 1001 2001:db8::1 2001:db8::9 0 0",
                           "proc 10 1000 curl 100 101",
                           "read 0 0",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 500 20",
                           "sock 2 101 1000 172.17.0.1 172.17.0.2 70 8",
                           "sock 3 102 1001 2001:db8::1 2001:db8::9 9 1",
                           "read 0 0"}
            << "docker0: curl 70/8; other 0/0 | eth0: curl 500/20; other 9/1";
        QTest::newRow("between two own addresses on the loopback")
            << QStringList{"sock 1 100 1000 10.0.0.1 172.17.0.1 0 0",
                           "sock 2 101 1000 127.0.0.1 127.0.0.1 0 0",
                           "proc 10 1000 nc 100 101",
                           "read 0 0",
                           "sock 1 100 1000 10.0.0.1 172.17.0.1 40 4",
                           "sock 2 101 1000 127.0.0.1 127.0.0.1 2 1",
                           "read 0 0"}
            << "lo: nc 42/5; other 0/0";
        // A browser's many processes, and a program started again: one row by its name.
        QTest::newRow("a program whose process changes is one row")
            << QStringList{"sock 1 100 1000 10.0.0.1 1.2.3.4 0 0",
                           "proc 10 1000 firefox 100",
                           "read 0 0",
                           "sock 1 100 1000 10.0.0.1 1.2.3.4 300 3",
                           "sock 2 101 1000 10.0.0.1 1.2.3.5 0 0",
                           "proc 11 1000 firefox 101",
                           "gone 1",
                           "exit 10",
                           "read 0 0",
                           "sock 2 101 1000 10.0.0.1 1.2.3.5 40 4",
                           "sock 3 102 1000 10.0.0.1 1.2.3.6 5 0",
                           "proc 12 1000 firefox 102",
                           "read 0 0"}
            << "eth0: firefox 45/4; other 0/0";
        // The connection is dropped rather than listed under an empty adapter name, so the whole
        // text is empty.
        QTest::newRow("an address no adapter has counts nowhere")
            << QStringList{"sock 1 100 1000 192.0.2.7 1.2.3.4 0 0", "proc 10 1000 nc 100",
                           "read 0 0", "sock 1 100 1000 192.0.2.7 1.2.3.4 40 4", "read 0 0"}
            << "";
    }
    void everyAdapter() {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        World w;
        addresses(w.addresses);
        AppsReading last;
        for (const QString& s : steps) {
            // These reads go to read(), which takes neither adapter nor growth, so the numbers
            // after "read" have no effect in these scripts.
            if (s.startsWith(QLatin1String("read")))
                last = w.meter.read();
            else
                step(w, s);
        }
        QStringList names = last.adapters.keys();
        names.sort();
        QStringList texts;
        for (const QString& name : names) {
            const AdapterShare& share = last.adapters[name];
            QStringList parts;
            // Taken in the meter's own order, unlike in rows(); no adapter in these rows has more
            // than one program, so the order does not matter.
            for (const ProgramTraffic& p : share.programs)
                parts << QStringLiteral("%1 %2/%3")
                             .arg(p.name)
                             .arg(p.bytes.download)
                             .arg(p.bytes.upload);
            // There is no "none" part: without the adapter's growth no rest can be worked out.
            parts << QStringLiteral("other %1/%2")
                         .arg(share.otherUsers.bytes.download)
                         .arg(share.otherUsers.bytes.upload);
            texts << name + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
        }
        QCOMPARE(texts.join(QStringLiteral(" | ")), expected);
    }

    // Closing sockets are reported only while a meter lives.
    void watchesWhileAlive() {
        // The table lives outside the block, so its flag can still be read once the meter is gone.
        FakeSocketTable table;
        FakeProcesses processes;
        FakeAdapterAddresses addresses;
        {
            AppsMeter meter({table, processes, addresses});
            QVERIFY(table.watching);
        }
        QVERIFY(!table.watching);
    }
};

// The meter works on fakes alone, so an application without a window system is enough.
QTEST_GUILESS_MAIN(TestAppsMeter)
#include "tst_appsmeter.moc"
