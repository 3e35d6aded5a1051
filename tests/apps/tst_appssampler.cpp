/*
 * Drives an AppsSampler over a fake socket table, process list and address list, and checks how
 * often it reads the table. Each data row is a script of steps that act on the sampler or change
 * the fakes beneath it; the read count is compared only once the whole script has run. Every row
 * builds its own fakes and sampler, so no count carries over. A second, separate test feeds
 * SnmpTcpOpens::parse texts and checks its verdict and the sum of opened connections.
 */
#include "apps/AppsSampler.h"
#include "apps/SnmpTcpOpens.h"
#include "support/FakeAdapterAddresses.h"
#include "support/FakeProcesses.h"
#include "support/FakeSocketTable.h"

#include <QTest>

// When the one reader of the connections reads: for the history, at once when it is switched
// on (the baseline), then when new connections came (looked for on news of traffic and on its
// timer); never while nobody keeps or shows them; on the window's own reads while it shows them.
class TestAppsSampler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Steps: "on"/"off" the history, "view"/"unview" the window, "news BYTES" a tick's traffic,
    // "timer" the timer's period passing, "open" a new connection, "blind" a system that does not
    // count them, "read" a read of the window's. reads: the table's reads after all steps.
    void reads_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("reads");
        QTest::newRow("nobody reads") << QStringList{"news 99999", "timer", "open", "news 99999"}
                                      << 0;
        QTest::newRow("the baseline at once") << QStringList{"on"} << 1;
        QTest::newRow("traffic on known connections waits for the history's write")
            << QStringList{"on", "news 99999", "news 99999", "timer"} << 1;
        // The baseline is read 1; "open" moves the count from 7 to 8, so the first news makes read
        // 2, and the second finds the count unchanged.
        QTest::newRow("a new connection with traffic: at once")
            << QStringList{"on", "open", "news 99999", "news 99999"} << 2;
        // 100 bytes are too few to prompt a look, so the first timer makes read 2 and the second
        // finds nothing newer.
        QTest::newRow("a new connection without traffic: on the timer")
            << QStringList{"on", "open", "news 100", "timer", "timer"} << 2;
        QTest::newRow("a little traffic is no news")
            << QStringList{"on", "open", "news 100", "news 100"} << 1;
        // With no count to compare, nothing can be ruled out: baseline, news and timer make one
        // read each, 3 in all.
        QTest::newRow("a system that cannot tell: on every news and timer")
            << QStringList{"blind", "on", "news 99999", "timer"} << 3;
        // After the baseline, news and timer add nothing while the window is viewed; its two own
        // reads bring the total to 3.
        QTest::newRow("the window reads itself") << QStringList{"on", "view", "open", "news 99999",
                                                                "timer", "read", "read"}
                                                 << 3;
        QTest::newRow("the window alone, closed: nothing more")
            << QStringList{"view", "read", "unview", "open", "news 99999", "timer"} << 1;
        QTest::newRow("off: nothing more")
            << QStringList{"on", "off", "open", "news 99999", "timer"} << 1;
    }
    void reads() {
        QFETCH(QStringList, steps);
        QFETCH(int, reads);
        FakeSocketTable table;
        // The starting value is arbitrary, as only a change from it matters. "blind" empties this
        // optional, so a row must not put "open" after it.
        table.opened = 7;
        FakeProcesses processes;
        FakeAdapterAddresses addresses;
        AppsSampler sampler({table, processes, addresses});
        for (const QString& step : steps) {
            // "news" needs its number as a second word. A word that matches no branch ends up in
            // the timer branch, which does nothing while the timer is stopped.
            const QStringList f = step.split(QLatin1Char(' '));
            if (f[0] == QLatin1String("on") || f[0] == QLatin1String("off"))
                sampler.setBackground(f[0] == QLatin1String("on"));
            else if (f[0] == QLatin1String("view") || f[0] == QLatin1String("unview"))
                sampler.setViewed(f[0] == QLatin1String("view"));
            else if (f[0] == QLatin1String("news"))
                sampler.news(f[1].toLongLong());
            else if (f[0] == QLatin1String("open"))
                *table.opened += 1;
            else if (f[0] == QLatin1String("blind"))
                table.opened.reset();
            else if (f[0] == QLatin1String("read"))
                sampler.readNow();
            else if (sampler.timer().isActive())
                QVERIFY(QMetaObject::invokeMethod(const_cast<QTimer*>(&sampler.timer()),
                                                  "timeout", Qt::DirectConnection));
        }
        QCOMPARE(table.reads, reads);
        // Checked after every script, so the table's watching must follow the sampler both when it
        // ends reading and when it ends idle.
        QCOMPARE(table.watching, sampler.reading());
    }

    void snmp_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("opened");
        const QByteArray ip = "Ip: Forwarding DefaultTTL\nIp: 1 64\n";
        // The sum is 241 + 35 = 276; the -1 under MaxConn must not spoil the parse.
        QTest::newRow("as the kernel writes it")
            << ip + "Tcp: RtoAlgorithm RtoMin RtoMax MaxConn ActiveOpens PassiveOpens "
                    "AttemptFails\nTcp: 1 200 120000 -1 241 35 187\nUdp: InDatagrams\nUdp: 5\n"
            << true << quint64(276);
        // Columns are found by name, and the unsigned sum wraps: 2^64 - 1 plus 4 gives 3.
        QTest::newRow("columns in another order")
            << QByteArray("Tcp: PassiveOpens ActiveOpens\nTcp: 4 18446744073709551615\n") << true
            << quint64(3);
        QTest::newRow("no Tcp lines") << ip << false << quint64(0);
        QTest::newRow("names without numbers")
            << QByteArray("Tcp: ActiveOpens PassiveOpens\n") << false << quint64(0);
        QTest::newRow("a column short")
            << QByteArray("Tcp: ActiveOpens PassiveOpens\nTcp: 5\n") << false << quint64(0);
        QTest::newRow("not a number")
            << QByteArray("Tcp: ActiveOpens PassiveOpens\nTcp: 5 x\n") << false << quint64(0);
        QTest::newRow("no PassiveOpens")
            << QByteArray("Tcp: ActiveOpens MaxConn\nTcp: 5 6\n") << false << quint64(0);
    }
    void snmp() {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(quint64, opened);
        std::uint64_t got = 0;
        QCOMPARE(SnmpTcpOpens::parse(text, got), ok);
        // The sum is compared only on success, so the 0 in the failing rows is never checked.
        if (ok)
            QCOMPARE(quint64(got), opened);
    }
};

QTEST_GUILESS_MAIN(TestAppsSampler)
#include "tst_appssampler.moc"
