/*
 * Runs the --top command from start to end on fake sockets, processes and adapters, without real
 * waiting. World holds the fakes and passes TopCommand::run() a wait function; each call to it
 * stands for one second and moves the counters by the amounts the test listed. The command reads a
 * baseline first and then once after each wait, so its results are the differences. The tests then
 * compare the exit code, the output and the error text. adapterFor() needs no World, as it only
 * picks a name from its inputs.
 */
#include "apps/TopCommand.h"
#include "settings/AppSettings.h"
#include "support/FakeAdapterAddresses.h"
#include "support/FakeAdapterCounters.h"
#include "support/FakeProcesses.h"
#include "support/FakeSocketTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// `wiretach2 --top` on fake sources: which adapter it watches, the JSON and the table over the
// seconds, and the refusals.
class TestTopCommand : public QObject {
    Q_OBJECT

    // eth0 at 10.0.0.1: curl (two sockets), wget, another user's socket; each second given by
    // the test moves their bytes and the adapter's.
    struct World {
        FakeSocketTable sockets;
        FakeProcesses processes;
        FakeAdapterAddresses addresses;
        FakeAdapterCounters counters;
        // Counts the calls of wait() and is also the index of the next entry in seconds.
        int waits = 0;
        // Per second: bytes of each socket (down, up) and the rest of the adapter (down, up).
        QList<QList<QPair<qint64, qint64>>> seconds;

        World() {
            std::uint8_t a[4] = {10, 0, 0, 1};
            addresses.rows = {{"eth0", IpAddress::v4(a)}};
            // Sockets of user 1000 count as the user's own; the one of user 0 below goes to the
            // other users.
            processes.own = 1000;
            processes.processes[10] = {1000, {"curl", "curl a"}, {100, 101}, false, false};
            processes.processes[11] = {1000, {"wget", "wget b"}, {102}, false, false};
            // The inodes tie sockets to processes: 100 and 101 are curl's, 102 is wget's, and 103
            // belongs to no process in the list.
            for (auto [cookie, inode, uid] : {std::tuple{1, 100, 1000}, std::tuple{2, 101, 1000},
                                              std::tuple{3, 102, 1000}, std::tuple{4, 103, 0}}) {
                TcpSocket s;
                s.cookie = std::uint64_t(cookie);
                s.inode = std::uint32_t(inode);
                s.uid = std::uint32_t(uid);
                // The local address equals that of eth0, which is how a socket is matched to the
                // adapter.
                s.local = IpAddress::v4(a);
                std::uint8_t r[4] = {192, 0, 2, 9};
                s.remote = IpAddress::v4(r);
                s.counted = true;
                sockets.rows.push_back(s);
            }
            // eth0 starts above zero, so a result that forgot to subtract the baseline would show.
            // wait() relies on eth0 being the first row.
            counters.rows = {{"eth0", 2, 5000, 7000, true}, {"lo", 1, 0, 0, false}};
        }
        void wait(int) {
            // Past the end of the list value() gives an empty one, so any further second moves
            // nothing.
            const QList<QPair<qint64, qint64>>& moved = seconds.value(waits++);
            for (qsizetype i = 0; i < moved.size(); ++i) {
                std::uint64_t down = std::uint64_t(moved[i].first);
                std::uint64_t up = std::uint64_t(moved[i].second);
                // The first four pairs belong to the sockets in their order. A fifth has no socket
                // and reaches the adapter only, which makes it traffic that cannot be attributed.
                if (i < qsizetype(sockets.rows.size())) {
                    sockets.rows[std::size_t(i)].bytesReceived += down;
                    sockets.rows[std::size_t(i)].bytesAcked += up;
                }
                // Added for each pair, with or without a socket, so the adapter's total is the sum
                // of all pairs.
                counters.rows[0].download += down;
                counters.rows[0].upload += up;
            }
        }
        TopCommand::Outcome run(const TopCommand::Request& r, const QString& adapter) {
            return TopCommand::run(
                r, adapter, false,
                {{sockets, processes, addresses}, counters, [this](int ms) { wait(ms); }});
        }
    };

private Q_SLOTS:
    // The expected texts use a point as the decimal sign, as in 2.00 KB; another system locale
    // could print a comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void adapterFor_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("followed");
        QTest::addColumn<QString>("expected");
        // A name given in the request wins even though the automatic choice is on.
        QTest::newRow("asked") << "wlan0" << true << "eth0"
                               << "eth1"
                               << "wlan0";
        QTest::newRow("stored") << "" << false << "eth0"
                                << "eth1"
                                << "eth0";
        QTest::newRow("automatic") << "" << true << "eth0"
                                   << "eth1"
                                   << "eth1";
        // An empty followed name means that no route was found, so the stored adapter is used
        // instead.
        QTest::newRow("automatic without a route: the last followed") << "" << true << "eth0"
                                                                      << ""
                                                                      << "eth0";
        // With the automatic choice off, the followed eth1 is not used even when nothing is
        // stored.
        QTest::newRow("none") << "" << false << ""
                              << "eth1"
                              << "";
    }
    void adapterFor() {
        QFETCH(QString, asked);
        QFETCH(bool, automatic);
        QFETCH(QString, stored);
        QFETCH(QString, followed);
        QFETCH(QString, expected);
        TopCommand::Request r;
        r.adapter = asked;
        AppSettings s;
        s.Automatic = automatic;
        s.InterfaceDescription = stored;
        QCOMPARE(TopCommand::adapterFor(r, s, followed), expected);
    }

    // Three seconds: curl's two sockets, wget, another user's, and bytes no socket explains.
    void json() {
        World w;
        // Each line is one second, with the pairs of curl, curl, wget, the other user and the
        // rest. Curl's download is 1000 + 2000 + 4000 = 7000, wget's 500 + 9000 = 9500, the other
        // user's 300 + 700 = 1000 and the rest 100 + 50 = 150, which add up to the adapter's
        // 17650.
        w.seconds = {{{1000, 10}, {2000, 20}, {500, 0}, {300, 0}, {100, 5}},
                     {{4000, 10}, {0, 0}, {9000, 900}, {0, 0}, {50, 0}},
                     {{0, 0}, {0, 0}, {0, 0}, {700, 70}, {0, 1}}};
        TopCommand::Request r;
        r.seconds = 3;
        r.json = true;
        const TopCommand::Outcome o = w.run(r, QStringLiteral("eth0"));
        QCOMPARE(o.exitCode, 0);
        QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
        QCOMPARE(w.waits, 3);
        QCOMPARE(w.sockets.reads, 4); // the baseline and one read a second
        const QJsonObject j = QJsonDocument::fromJson(o.out).object();
        QCOMPARE(j["adapter"].toObject()["name"].toString(), QStringLiteral("eth0"));
        QCOMPARE(j["adapter"].toObject()["download"].toInteger(), 17650);
        QCOMPARE(j["adapter"].toObject()["upload"].toInteger(), 1016);
        QCOMPARE(j["seconds"].toInt(), 3);
        QCOMPARE(j["unit"].toString(), QStringLiteral("bytes"));
        const QJsonArray programs = j["programs"].toArray();
        QCOMPARE(programs.size(), 2);
        // By the total, the larger first.
        QCOMPARE(programs[0].toObject()["name"].toString(), QStringLiteral("wget"));
        QCOMPARE(programs[0].toObject()["download"].toInteger(), 9500);
        QCOMPARE(programs[0].toObject()["upload"].toInteger(), 900);
        // Both directions count for the order: wget moved 10400 bytes, curl 7040.
        QCOMPARE(programs[1].toObject()["name"].toString(), QStringLiteral("curl"));
        QCOMPARE(programs[1].toObject()["download"].toInteger(), 7000);
        QCOMPARE(programs[1].toObject()["upload"].toInteger(), 40);
        QCOMPARE(programs[0].toObject()["connections"].toInt(), 1);
        QCOMPARE(programs[1].toObject()["connections"].toInt(), 2);
        QCOMPARE(j["bytes_withheld"].toBool(), false);
        QCOMPARE(j["other_users"].toObject()["download"].toInteger(), 1000);
        QCOMPARE(j["other_users"].toObject()["upload"].toInteger(), 70);
        QCOMPARE(j["not_attributed"].toObject()["download"].toInteger(), 150);
        QCOMPARE(j["not_attributed"].toObject()["upload"].toInteger(), 6);
    }

    void table() {
        World w;
        // 2048 bytes in each of 2 seconds give a rate of 2.00 KB/s and a total of 4.00 KB for
        // curl; the pair without a socket gives 1.00 KB/s and 2.00 KB of upload.
        w.seconds = {{{2048, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1024}},
                     {{2048, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1024}}};
        TopCommand::Request r;
        r.seconds = 2;
        const TopCommand::Outcome o = w.run(r, QStringLiteral("eth0"));
        QCOMPARE(o.exitCode, 0);
        const QStringList lines = QString::fromLocal8Bit(o.out).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0),
                 QStringLiteral("What each program moved on eth0 in 2 s, the most first:"));
        QVERIFY(lines.value(1).startsWith(QStringLiteral("Program")));
        // simplified() folds the padding between columns, so the widths can change without
        // breaking the test. The two rates come before the two totals.
        QCOMPARE(lines.value(2).simplified(),
                 QStringLiteral("curl 2.00 KB/s 0 Bytes/s 4.00 KB 0 Bytes"));
        // Rows that moved nothing stay, in the order of their names.
        QCOMPARE(lines.value(3).simplified(),
                 QStringLiteral("Other users' programs 0 Bytes/s 0 Bytes/s 0 Bytes 0 Bytes"));
        QCOMPARE(lines.value(4).simplified(),
                 QStringLiteral("wget 0 Bytes/s 0 Bytes/s 0 Bytes 0 Bytes"));
        // This row stays below the programs whatever it moved: its 2.00 KB do not lift it above
        // wget's zero.
        QCOMPARE(lines.value(5).simplified(),
                 QStringLiteral("Not attributed (UDP, QUIC, closed connections) 0 Bytes/s "
                                "1.00 KB/s 0 Bytes 2.00 KB"));
        QCOMPARE(lines.value(6).simplified(),
                 QStringLiteral("All of eth0 2.00 KB/s 1.00 KB/s 4.00 KB 2.00 KB"));
    }

    void refusals_data() {
        QTest::addColumn<QString>("adapter");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("err");
        QTest::newRow("no adapter")
            << "" << false << "No adapter is chosen: name one with --adapter.\n";
        QTest::newRow("an adapter that is not there")
            << "wlan0" << false << "There is no adapter wlan0 on this system.\n";
        // The escape byte is printed as a question mark, so a name cannot send commands to the
        // terminal; the printable rest stays.
        QTest::newRow("a name with control characters")
            << "x\x1b[2J" << false << "There is no adapter x?[2J on this system.\n";
        // When the counters cannot be read, no adapter is found, and the message is the same as
        // for a wrong name.
        QTest::newRow("counters unreadable")
            << "eth0" << true << "There is no adapter eth0 on this system.\n";
    }
    void refusals() {
        QFETCH(QString, adapter);
        QFETCH(bool, failing);
        QFETCH(QString, err);
        World w;
        w.counters.failing = failing;
        const TopCommand::Outcome o = w.run({}, adapter);
        QCOMPARE(o.exitCode, 1);
        QVERIFY(o.out.isEmpty());
        QCOMPARE(o.err, err);
        // The refusal comes before the baseline, so the socket table is never read.
        QCOMPARE(w.sockets.reads, 0);
    }

    // A system that gives the connections' bytes to administrators only (Windows): the programs
    // with their connections, their amounts unknown, the bytes in the rest, and why.
    void bytesWithheld() {
        // Both output forms run on the same data, since they show an unknown amount differently:
        // the table with a dash, JSON with 0 and the flag bytes_withheld.
        for (const bool json : {false, true}) {
            World w;
            for (TcpSocket& s : w.sockets.rows)
                s.counted = false;
            // Only the adapter moves here, so all 3072 bytes down and 1024 up must land in the
            // part not attributed.
            w.seconds = {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {3072, 1024}}};
            TopCommand::Request r;
            r.seconds = 1;
            r.json = json;
            const TopCommand::Outcome o = w.run(r, QStringLiteral("eth0"));
            QCOMPARE(o.exitCode, 0);
            // The note goes to the error output while the exit code stays 0, which keeps the JSON
            // on the standard output readable by a parser.
            QVERIFY(o.err.startsWith(
                QStringLiteral("The system gives the bytes of each connection only to an "
                               "administrator")));
            if (json) {
                const QJsonObject j = QJsonDocument::fromJson(o.out).object();
                QCOMPARE(j["bytes_withheld"].toBool(), true);
                const QJsonArray programs = j["programs"].toArray();
                QCOMPARE(programs.size(), 2);
                // With no amounts to sort by, the names decide: curl before wget.
                QCOMPARE(programs[0].toObject()["name"].toString(), QStringLiteral("curl"));
                QCOMPARE(programs[0].toObject()["connections"].toInt(), 2);
                QCOMPARE(programs[0].toObject()["download"].toInteger(), 0);
                QCOMPARE(j["not_attributed"].toObject()["download"].toInteger(), 3072);
                continue;
            }
            const QStringList lines = QString::fromLocal8Bit(o.out).split(QLatin1Char('\n'));
            // The column of connections is what remains to tell the programs apart when their
            // bytes are unknown; the table with known bytes has rows without it.
            QCOMPARE(lines.value(1).simplified(),
                     QStringLiteral("Program Download Upload Downloaded Uploaded Connections"));
            QCOMPARE(lines.value(2).simplified(), QStringLiteral("curl - - - - 2"));
            // The single connection is the socket of user 0.
            QCOMPARE(lines.value(3).simplified(),
                     QStringLiteral("Other users' programs - - - - 1"));
            QCOMPARE(lines.value(4).simplified(), QStringLiteral("wget - - - - 1"));
            QCOMPARE(lines.value(5).simplified(),
                     QStringLiteral("Not attributed (UDP, QUIC, closed connections) 3.00 KB/s "
                                    "1.00 KB/s 3.00 KB 1.00 KB"));
        }
    }

    // The socket table unreadable: everything in the rest, and a note.
    void tableUnreadable() {
        World w;
        // An unreadable socket table does not end the run: the adapter's counters still work, so
        // the command succeeds and reports all 300 bytes as not attributed.
        w.sockets.failing = true;
        w.seconds = {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 30}}};
        TopCommand::Request r;
        r.seconds = 1;
        r.json = true;
        const TopCommand::Outcome o = w.run(r, QStringLiteral("eth0"));
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(o.err, QStringLiteral("The system's table of connections could not be read.\n"));
        const QJsonObject j = QJsonDocument::fromJson(o.out).object();
        QCOMPARE(j["not_attributed"].toObject()["download"].toInteger(), 300);
        QCOMPARE(j["programs"].toArray().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTopCommand)
#include "tst_topcommand.moc"
