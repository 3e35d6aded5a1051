#include "net/LinuxAdapterCounters.h"
#include "support/TestNetns.h"

#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

std::vector<AdapterCounters> byIndex(std::vector<AdapterCounters> rows) {
    std::sort(rows.begin(), rows.end(),
              [](const AdapterCounters& a, const AdapterCounters& b) { return a.index < b.index; });
    return rows;
}

QByteArray describe(const std::vector<AdapterCounters>& rows) {
    QByteArray text;
    for (const AdapterCounters& a : rows)
        text += QByteArray::fromStdString(a.name) + "#" + QByteArray::number(a.index) + " " +
                QByteArray::number(a.download) + "/" + QByteArray::number(a.upload) +
                (a.physical ? " card\n" : " soft\n");
    return text;
}

} // namespace

// The counters of every link from RTM_GETSTATS, with names and kinds learned once per index,
// against the plain RTM_GETLINK dump, inside a namespace this test makes: the same adapters,
// counters and kinds, on scripted and random walks of links made, renamed, made again under
// another index, removed and carrying traffic, few and many at once.
class TestLinuxAdapterCounters : public QObject {
    Q_OBJECT

    TestNetns m_net;
    // One reader for the whole run: what it learned must hold. Made inside the namespace, as
    // its socket for the kernel's news belongs to the namespace it was opened in.
    std::unique_ptr<LinuxAdapterCounters> m_reader;

    bool ip(const QStringList& args) { return m_net.run(QStringLiteral("ip"), args); }
    bool batch(const QString& commands) { return m_net.batch(commands); }

    // The reader against the dump, compared while the counters stand still (a link that just
    // came up may send a packet of its own): the dump before and after the read agree.
    void compare(const QByteArray& where) {
        std::vector<AdapterCounters> before, fast, after;
        for (int tries = 0; tries < 40; ++tries) {
            QVERIFY(LinuxAdapterCounters::readByDump(before));
            QVERIFY(m_reader->readAll(fast));
            QVERIFY(LinuxAdapterCounters::readByDump(after));
            if (byIndex(before) == byIndex(after))
                break;
            QTest::qSleep(50);
        }
        QVERIFY2(byIndex(before) == byIndex(after), where + ": the counters never stood still");
        QVERIFY2(byIndex(fast) == byIndex(before), where + "\nfast:\n" + describe(byIndex(fast)) +
                                                       "dump:\n" + describe(byIndex(before)));
        // Everything read is known now; nothing more is asked of the kernel until news.
        QCOMPARE(m_reader->known(), fast.size());
    }

private Q_SLOTS:
    void initTestCase() {
        if (!m_net.setUp())
            QSKIP(qPrintable(m_net.error()));
        m_reader = std::make_unique<LinuxAdapterCounters>();
        // Links made here send nothing of their own (no IPv6 addresses, no solicitations).
        QVERIFY(m_net.run("sysctl", {"-qw", "net.ipv6.conf.default.disable_ipv6=1"}));
        QVERIFY(m_net.run("sysctl", {"-qw", "net.ipv6.conf.all.disable_ipv6=1"}));
        compare("at the start");
    }

    void scripted_data() {
        QTest::addColumn<QString>("commands");
        QTest::newRow("one pair made") << "link add wts0a type veth peer name wts0b\n"
                                          "link set wts0a up\nlink set wts0b up\n";
        QTest::newRow("renamed: the index stays, the name follows")
            << "link set wts0a down\nlink set wts0a name wtsren\nlink set wtsren up\n";
        QTest::newRow("removed") << "link del wtsren\n";
        QTest::newRow("made again under the old name, another index")
            << "link add wts0a type veth peer name wts0b\nlink set wts0a up\n";
        QTest::newRow("a bridge (software) and a port on it")
            << "link add wtsbr type bridge\nlink set wts0b master wtsbr\nlink set wtsbr up\n";
        QString many, gone;
        for (int i = 0; i < 300; ++i) {
            many += QStringLiteral("link add wtm%1a type veth peer name wtm%1b\n").arg(i);
            many += QStringLiteral("link set wtm%1a up\nlink set wtm%1b up\n").arg(i);
            gone += QStringLiteral("link del wtm%1a\n").arg(i);
        }
        QTest::newRow("300 pairs at once (more news than the socket keeps)") << many;
        QTest::newRow("300 pairs removed at once") << gone;
        QTest::newRow("names swapped between two links")
            << "link set wts0a down\nlink set wts0b down\nlink set wts0a name wtstmp\n"
               "link set wts0b name wts0a\nlink set wtstmp name wts0b\n";
        QTest::newRow("all removed") << "link del wts0a\nlink del wtsbr\n";
    }
    void scripted() {
        QFETCH(QString, commands);
        QVERIFY2(batch(commands), qPrintable(m_net.error()));
        compare(QTest::currentDataTag());
    }

    // Random steps with a read after each: pairs made and removed, renamed, taken down and up,
    // traffic on the test's own link; the reader keeps what it learned across all of them.
    void randomWalk() {
        QRandomGenerator random(29);
        QList<int> pairs;
        QSet<int> renamed;
        int next = 0;
        for (int step = 0; step < 60; ++step) {
            QString commands;
            const int pick = pairs.isEmpty() ? 0 : int(random.bounded(quint32(pairs.size())));
            const int p = pairs.isEmpty() ? -1 : pairs[pick];
            const QString a =
                p < 0 ? QString()
                      : (renamed.contains(p) ? QStringLiteral("wtx%1r") : QStringLiteral("wtx%1a"))
                            .arg(p);
            switch (random.bounded(5)) {
            case 0: { // made, one or a few
                const int n = 1 + int(random.bounded(12));
                for (int i = 0; i < n; ++i, ++next) {
                    commands += QStringLiteral("link add wtx%1a type veth peer name wtx%1b\n"
                                               "link set wtx%1a up\nlink set wtx%1b up\n")
                                    .arg(next);
                    pairs.append(next);
                }
                break;
            }
            case 1: // removed
                if (p >= 0) {
                    commands = QStringLiteral("link del %1\n").arg(a);
                    pairs.removeAt(pick);
                    renamed.remove(p);
                }
                break;
            case 2: // renamed
                if (p >= 0) {
                    const QString to = renamed.contains(p) ? QStringLiteral("wtx%1a").arg(p)
                                                           : QStringLiteral("wtx%1r").arg(p);
                    commands = QStringLiteral("link set %1 down\nlink set %1 name %2\n"
                                              "link set %2 up\n")
                                   .arg(a, to);
                    if (!renamed.remove(p))
                        renamed.insert(p);
                }
                break;
            case 3: // down and up again
                if (p >= 0)
                    commands = QStringLiteral("link set %1 down\nlink set %1 up\n").arg(a);
                break;
            default:
                QVERIFY(m_net.sendFrames(m_net.localIf(), 1 + int(random.bounded(30)), 60 + step));
                if (p >= 0)
                    QVERIFY(m_net.sendFrames(a, 1 + int(random.bounded(5)), 100));
                break;
            }
            if (!commands.isEmpty())
                QVERIFY2(batch(commands), qPrintable(m_net.error() + QLatin1Char('\n') + commands));
            compare("step " + QByteArray::number(step));
        }
    }
};

QTEST_GUILESS_MAIN(TestLinuxAdapterCounters)
#include "tst_linuxadaptercounters.moc"
