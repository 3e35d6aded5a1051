// The Windows sources of the Applications window on the system itself (wine in the tests): this
// program's own connection over the loopback, named by its image, with its adapter found by
// its address, and the programs' descriptions read from their version resources.
#include "app/ModWiretach.h"
#include "apps/AppsMeter.h"
#include "apps/AppsSampler.h"
#include "apps/WinAdapterAddresses.h"
#include "apps/WinProcessOwner.h"
#include "apps/WinProcesses.h"
#include "apps/WinProgramNames.h"
#include "apps/WinSocketTable.h"
#include "forms/frmApps.h"
#include "net/WinIphlp.h"
#include "support/FakeClock.h"
#include "support/FakeIfTable.h"
#include "support/FakeMessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class TestWinAppsSources : public QObject {
    Q_OBJECT

    // A connection of this program's own over the loopback, with bytes both ways.
    struct Connection {
        SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        SOCKET server = INVALID_SOCKET;
        bool open() {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            int len = sizeof a;
            if (bind(listener, reinterpret_cast<sockaddr*>(&a), len) != 0 ||
                listen(listener, 1) != 0 ||
                getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len) != 0 ||
                ::connect(client, reinterpret_cast<sockaddr*>(&a), len) != 0)
                return false;
            server = accept(listener, nullptr, nullptr);
            return server != INVALID_SOCKET;
        }
        void move(int bytes) {
            std::string data(std::size_t(bytes), 'x');
            send(client, data.data(), bytes, 0);
            for (int got = 0; got < bytes;) {
                const int n = recv(server, data.data(), bytes, 0);
                if (n <= 0)
                    break;
                got += n;
            }
        }
        ~Connection() {
            closesocket(server);
            closesocket(client);
            closesocket(listener);
        }
    };

    // The name the meter knows the loopback by, from the adapters' addresses.
    static std::string loopback() {
        WinAdapterAddresses addresses;
        std::vector<AdapterAddress> rows;
        if (!addresses.read(rows))
            return {};
        for (const AdapterAddress& a : rows)
            if (a.address.loopback() && !a.adapter.empty())
                return a.adapter;
        return {};
    }

    // A Linux path under wine is on its drive Z:.
    static QString windowsPath(const QString& path) {
        return path.startsWith(QLatin1Char('/')) ? QStringLiteral("Z:") + path : path;
    }

private Q_SLOTS:
    void initTestCase() {
        WSADATA wsa;
        QCOMPARE(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
    }
    void cleanupTestCase() { WSACleanup(); }

    void processes() {
        WinProcesses processes;
        const int self = int(GetCurrentProcessId());
        ProcessInfo info;
        QVERIFY(processes.describe(self, info));
        const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(info.name.toLower(), exe.toLower());
        QCOMPARE(QFileInfo(info.commandLine).fileName(), info.name);
        QCOMPARE(processes.uid(self), std::optional(processes.ownUid()));
        QVERIFY(!processes.imagePath(info.name).isEmpty());
        // The system's pseudo-processes are not this user's; an ended process describes nothing.
        QCOMPARE(WinProcessOwner::uid(4), WinProcessOwner::OtherUid);
        QCOMPARE(WinProcessOwner::uid(0), WinProcessOwner::OtherUid);
        QVERIFY(!processes.describe(0x7ffffff0, info));
    }

    void names() {
        WinProcesses processes;
        WinProgramNames names(processes);
        // Unknown until a process of that image was described.
        QVERIFY(!names.find(QStringLiteral("nothing-such.exe")));
        ProcessInfo self;
        QVERIFY(processes.describe(int(GetCurrentProcessId()), self));
        // This test carries no version resource: its file name stands, its image gives the icon.
        const std::optional<DesktopEntry> entry = names.find(self.name);
        QVERIFY(entry);
        QCOMPARE(entry->name, self.name);
        QCOMPARE(QFileInfo(entry->icon).fileName(), self.name);
        // The meter describes itself (WT_PROGRAM: its image).
        const QString program = windowsPath(qEnvironmentVariable("WT_PROGRAM"));
        QCOMPARE(WinProgramNames::fileDescription(program),
                 QStringLiteral("Wiretach 2 network traffic meter"));
        QVERIFY(
            WinProgramNames::fileDescription(QStringLiteral("C:\\nothing\\such.exe")).isEmpty());
    }

    // The whole attribution on the system's own table: this program's connection on the
    // loopback is its own, under its image's name.
    void attribution() {
        const std::string lo = loopback();
        QVERIFY2(!lo.empty(), "no adapter has the loopback address");
        Connection c;
        QVERIFY(c.open());
        WinSocketTable sockets;
        WinProcesses processes;
        WinAdapterAddresses addresses;
        AppsMeter meter({sockets, processes, addresses});
        const QString adapter = QString::fromStdString(lo);
        QVERIFY(meter.step(adapter, {}).baseline);
        c.move(50000);
        const AppsSample sample = meter.step(adapter, {100000, 100000});
        QVERIFY(sample.readable);
        QVERIFY(!sample.baseline);
        const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower();
        const auto mine =
            std::find_if(sample.programs.begin(), sample.programs.end(),
                         [&](const ProgramTraffic& p) { return p.name.toLower() == exe; });
        QVERIFY2(mine != sample.programs.end(), "this program's connection is not attributed");
        // Wine names the process of a socket only once the process has used it: an end it does
        // not name is nobody's yet, and not attributed.
        QVERIFY(mine->connections >= 1);
        QCOMPARE(sample.otherUsers.connections, 0);
        // Where the system gives no bytes (no administrator, or wine), they stay in the rest.
        if (mine->uncounted > 0)
            QCOMPARE(sample.notAttributed.total(), qint64(200000) - mine->bytes.total());
        else
            QVERIFY(mine->bytes.total() >= 100000);
        // Another adapter's view leaves the loopback's connection out.
        AppsMeter other({sockets, processes, addresses});
        other.step(QStringLiteral("no such adapter"), {});
        QVERIFY(other.step(QStringLiteral("no such adapter"), {}).programs.isEmpty());
    }

    // The Applications window on the system's sources, ticked as the meter ticks: this
    // program's row, and where the bytes are withheld its connections and why. The window is
    // saved as a picture to look at (WT_ARTIFACTS, when set).
    void window() {
        const QString lo = QString::fromStdString(loopback());
        QVERIFY(!lo.isEmpty());
        Connection c;
        QVERIFY(c.open());
        QTemporaryDir dir;
        FakeIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        ModWiretach mod{table, boxes, clock, dir.path()};
        WinSocketTable sockets;
        WinProcesses processes;
        WinAdapterAddresses addresses;
        WinProgramNames names(processes);
        AppsSampler sampler({sockets, processes, addresses});
        frmApps w(mod, sampler, &names);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        TickFigures tick;
        tick.Adapter = lo;
        w.tick(tick);
        for (int second = 0; second < 2; ++second) {
            c.move(400000);
            clock.advanceMs(1000);
            tick.DeltaIn = tick.DeltaOut = 400000 + 3000;
            w.tick(tick);
        }
        const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QList<QTableWidgetItem*> found = w.tblApps->findItems(exe, Qt::MatchFixedString);
        QVERIFY2(!found.isEmpty(), "this program is not in the window");
        const int row = found.first()->row();
        if (w.tally().bytesWithheld()) {
            QVERIFY(!w.tblApps->isColumnHidden(frmApps::ConnectionsColumn));
            QVERIFY(w.tblApps->item(row, frmApps::ConnectionsColumn)->text().toInt() >= 1);
            QCOMPARE(w.tblApps->item(row, 3)->text(), QStringLiteral("-"));
            QVERIFY(w.lblStatus->text().contains(QStringLiteral("administrator")));
        } else {
            QVERIFY(w.tblApps->isColumnHidden(frmApps::ConnectionsColumn));
            QVERIFY(w.lblStatus->text().contains(lo));
        }
        const QString artifacts = windowsPath(qEnvironmentVariable("WT_ARTIFACTS"));
        // Laid out as the event loop would before it paints: the status label wraps.
        QTest::qWait(100);
        if (!artifacts.isEmpty() && QDir().mkpath(artifacts))
            QVERIFY(w.grab().save(QDir(artifacts).filePath(QStringLiteral("wine-apps.png"))));
    }
};

QTEST_MAIN(TestWinAppsSources)
#include "tst_winappssources.moc"
