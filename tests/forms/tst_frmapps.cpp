/*
 * Drives the whole path from adapter counters and socket rows to table cells without touching the
 * system: one simulated second raises the fake counters, advances the fake clock and fires the
 * monitor's timer by hand, and the open window is then compared as text. A shared fixture owns the
 * fakes and the main window, so each test starts from fresh counters and settings. The main window
 * has to be loaded before the menu opens the other one, and the first tick after opening only sets
 * a baseline; bytes count from the second tick on.
 */
#include "app/ModWiretach.h"
#include "apps/DesktopEntrySource.h"
#include "forms/TrayMenu.h"
#include "forms/frmApps.h"
#include "forms/frmGraph.h"
#include "monitor/TrafficMonitor.h"
#include "settings/SettingsTable.h"
#include "support/FakeAdapterAddresses.h"
#include "support/FakeClock.h"
#include "support/FakeIfTable.h"
#include "support/FakeInstanceActivation.h"
#include "support/FakeInstanceGuard.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeNotifyIcon.h"
#include "support/FakeProcesses.h"
#include "support/FakeSocketTable.h"
#include "support/FakeUrlOpener.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>

// The Applications window offscreen, opened from the tray menu over fake sockets and
// processes, ticked by the meter: what it shows, in which order and units, and that nothing is
// read while it is closed.
class TestFrmApps : public QObject {
    Q_OBJECT

    struct Desktop : DesktopEntrySource {
        // Only firefox-esr has an entry, so the expected rows cover both cases: a program shown by
        // its desktop name, and curl, which gets no entry and keeps its process name.
        std::optional<DesktopEntry> find(const QString& executable) override {
            if (executable == QLatin1String("firefox-esr"))
                return DesktopEntry{QStringLiteral("Firefox ESR"), QStringLiteral("firefox-esr")};
            return std::nullopt;
        }
    };

    // eth0 (10.0.0.1) watched; curl, firefox-esr and another user's socket on it.
    struct Program {
        // The order of the members matters: they are built from top to bottom and later ones take
        // references or pointers to earlier ones, such as mod to table, boxes and clock, and
        // window to sampler and desktop. Destruction runs the other way, so window goes before
        // what it was given.
        QTemporaryDir dir;
        FakeIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        FakeNotifyIcon tray;
        FakeInstanceGuard instance;
        FakeInstanceActivation activation;
        FakeUrlOpener opener;
        ModWiretach mod{table, boxes, clock, dir.path()};
        FakeSocketTable sockets;
        FakeProcesses processes;
        FakeAdapterAddresses addresses;
        Desktop desktop;
        AppsSampler sampler{{sockets, processes, addresses}};
        frmGraph window{{mod, tray, instance, activation, opener, dir.filePath("x.chm"), nullptr,
                         nullptr, &sampler, &desktop}};
        std::uint32_t down = 1000000, up = 2000;

        // The inode joins a socket to its process: 100 belongs to process 10 (curl) and 101 to
        // process 11 (firefox-esr). Inode 102 is held by no process here and its uid 1001 is not
        // the own uid 1000, so that socket ends up under the other users' programs.
        Program() {
            table.rows = {{"eth0", down, up}, {"lo", 5, 5}};
            std::uint8_t a[4] = {10, 0, 0, 1};
            addresses.rows = {{"eth0", IpAddress::v4(a)}};
            processes.own = 1000;
            processes.processes[10] = {1000, {"curl", "curl x"}, {100}, false, false};
            processes.processes[11] = {1000, {"firefox-esr", "firefox-esr"}, {101}, false, false};
            sockets.rows = {socket(1, 100, 1000), socket(2, 101, 1000), socket(3, 102, 1001)};
            mod.store.WriteSetting(SettingsKeys::App, SettingsKeys::Adapter, "InterfaceDescription",
                                   "eth0");
            mod.store.WriteSetting(SettingsKeys::App, SettingsKeys::Settings, "RefTime", "1");
        }
        // The destructor's body runs before any member is destroyed, so a window still open is
        // deleted while the sampler and the other fakes exist.
        ~Program() {
            if (window.appsWindow())
                delete window.appsWindow();
        }
        // The local address is the one the fixture gives eth0, which is what places the connection
        // on the watched adapter.
        static TcpSocket socket(std::uint64_t cookie, std::uint32_t inode, std::uint32_t uid) {
            TcpSocket s;
            s.cookie = cookie;
            s.inode = inode;
            s.uid = uid;
            std::uint8_t local[4] = {10, 0, 0, 1}, remote[4] = {93, 184, 216, 34};
            s.local = IpAddress::v4(local);
            s.remote = IpAddress::v4(remote);
            s.counted = true;
            return s;
        }
        // One second of the meter: the sockets moved these bytes and the adapter those plus
        // the rest.
        void second(const std::vector<std::pair<qint64, qint64>>& moved, qint64 restDown,
                    qint64 restUp) {
            // Entry i belongs to sockets.rows[i], so moved may hold at most as many pairs as there
            // are sockets; a shorter list leaves the later sockets idle. The same bytes go into
            // the adapter's counters, because the rest is what the adapter moved beyond its
            // sockets.
            for (std::size_t i = 0; i < moved.size(); ++i) {
                sockets.rows[i].bytesReceived += std::uint64_t(moved[i].first);
                sockets.rows[i].bytesAcked += std::uint64_t(moved[i].second);
                down += std::uint32_t(moved[i].first);
                up += std::uint32_t(moved[i].second);
            }
            down += std::uint32_t(restDown);
            up += std::uint32_t(restUp);
            // Counters and clock must both have moved before the timer fires, since the tick
            // measures what changed since the last one.
            table.setCounters("eth0", down, up);
            clock.advanceMs(1000);
            window.monitor()->Timer1_Timer();
        }
        frmApps* open() {
            window.menu()->mnuApps->trigger();
            return window.appsWindow();
        }
    };

    // The texts of the columns shown.
    static QStringList row(QTableWidget* t, int r) {
        QStringList texts;
        // Hidden columns are skipped, so a row has five texts normally and six when the
        // connections column is shown. A cell without an item gives an empty text.
        for (int c = 0; c < t->columnCount(); ++c)
            if (!t->isColumnHidden(c))
                texts << (t->item(r, c) ? t->item(r, c)->text() : QString());
        return texts;
    }

private Q_SLOTS:
    // The expected texts use a decimal point, which the machine's own locale might not.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void rows_data() {
        QTest::addColumn<bool>("bits");
        QTest::addColumn<bool>("withheld");
        QTest::addColumn<QList<QStringList>>("expected");
        // Rates are those of the last second, totals the sum of both: Firefox shows 300 KB/s and
        // 200 + 300 = 500 KB. curl moved nothing in second 2, so it drops below the other users
        // but keeps its 100 KB.
        QTest::newRow("bytes")
            << false << false
            << QList<QStringList>{
                   {"Firefox ESR", "300.00 KB/s", "10.00 KB/s", "500.00 KB", "20.00 KB"},
                   {"Other users' programs", "200.00 KB/s", "0 Bytes/s", "200.00 KB", "0 Bytes"},
                   {"curl", "0 Bytes/s", "0 Bytes/s", "100.00 KB", "0 Bytes"},
                   {"Not attributed (UDP, QUIC, closed connections)", "50.00 KB/s", "1.00 KB/s",
                    "50.00 KB", "2.00 KB"}};
        // Rates turn into decimal bits while totals stay in bytes: 300 * 1024 * 8 = 2457600 bits,
        // shown as 2.46 Mbit/s.
        QTest::newRow("bits")
            << true << false
            << QList<QStringList>{
                   {"Firefox ESR", "2.46 Mbit/s", "81.92 kbit/s", "500.00 KB", "20.00 KB"},
                   {"Other users' programs", "1.64 Mbit/s", "0 bit/s", "200.00 KB", "0 Bytes"},
                   {"curl", "0 bit/s", "0 bit/s", "100.00 KB", "0 Bytes"},
                   {"Not attributed (UDP, QUIC, closed connections)", "409.60 kbit/s",
                    "8.19 kbit/s", "50.00 KB", "2.00 KB"}};
        // No administrator on Windows: the connections without their bytes, which all stay in
        // the rest.
        QTest::newRow("bytes withheld")
            << false << true
            << QList<QStringList>{{"Other users' programs", "-", "-", "-", "-", "1"},
                                  {"curl", "-", "-", "-", "-", "1"},
                                  {"Firefox ESR", "-", "-", "-", "-", "1"},
                                  {"Not attributed (UDP, QUIC, closed connections)", "550.00 KB/s",
                                   "11.00 KB/s", "850.00 KB", "22.00 KB", ""}};
    }
    void rows() {
        QFETCH(bool, bits);
        QFETCH(bool, withheld);
        QFETCH(QList<QStringList>, expected);
        Program p;
        // The fake sockets' byte counts still grow when withheld; only this flag says that they
        // may not be used. The last row must then carry it all: 300 + 200 + 50 = 550 KB/s down,
        // and 300 + 550 = 850 KB in total.
        for (TcpSocket& s : p.sockets.rows)
            s.counted = !withheld;
        if (bits)
            p.mod.store.WriteSetting(SettingsKeys::App, SettingsKeys::Settings, "UseBits", "True");
        QVERIFY(p.window.Form_Load());
        QVERIFY(p.window.menu()->mnuApps->isEnabled());
        // A tick with the window still closed, so that the check for zero reads below has
        // something to prove.
        p.window.monitor()->Timer1_Timer();
        frmApps* w = p.open();
        QVERIFY(w && w->isVisible());
        QCOMPARE(p.sockets.reads, 0); // nothing was read before the window opened
        p.second({}, 0, 0);           // the baseline
        // Second 1: curl and firefox download; second 2: firefox faster, the other user too.
        p.second({{100 * 1024, 0}, {200 * 1024, 10 * 1024}}, 0, 1024);
        p.second({{0, 0}, {300 * 1024, 10 * 1024}, {200 * 1024, 0}}, 50 * 1024, 1024);
        QTableWidget* t = w->tblApps;
        QCOMPARE(t->rowCount(), expected.size());
        for (int r = 0; r < expected.size(); ++r)
            QCOMPARE(row(t, r), expected[r]);
        QCOMPARE(t->isColumnHidden(frmApps::ConnectionsColumn), !withheld);
        if (withheld) {
            QVERIFY(w->lblStatus->text().contains("administrator"));
            return;
        }
        // The cell shows the desktop name, so the tooltip is where the executable's name remains
        // visible.
        QCOMPARE(t->item(0, 0)->toolTip(), QStringLiteral("firefox-esr"));
        QVERIFY(w->lblStatus->text().contains("eth0"));
    }

    // The window reads the sockets on the meter's ticks only while it is open.
    void readsOnlyWhileOpen() {
        Program p;
        QVERIFY(p.window.Form_Load());
        p.second({}, 0, 0);
        p.second({}, 0, 0);
        QCOMPARE(p.sockets.reads, 0);
        QVERIFY(!p.sockets.watching);
        // Closing deletes the window, so a plain pointer would dangle; this one turns null and
        // lets the test wait for the deletion.
        QPointer<frmApps> w = p.open();
        p.second({}, 0, 0);
        p.second({}, 0, 0);
        // Two ticks make two reads: opening the window does not read by itself.
        QCOMPARE(p.sockets.reads, 2);
        QVERIFY(p.sockets.watching);
        w->close();
        QVERIFY(QTest::qWaitFor([&] { return w.isNull(); })); // deleted on close
        QVERIFY(!p.sockets.watching);
        p.second({}, 0, 0);
        QCOMPARE(p.sockets.reads, 2);
        // Opened again: a new count from a new baseline.
        p.open();
        // These 4096 bytes arrive before the first read of the reopened window, so they are part
        // of its baseline and the total received (column 3) stays at 0 Bytes.
        p.second({{4096, 0}}, 0, 0);
        QCOMPARE(p.sockets.reads, 3);
        QCOMPARE(row(p.window.appsWindow()->tblApps, 0).value(3), QStringLiteral("0 Bytes"));
    }
};

QTEST_MAIN(TestFrmApps)
#include "tst_frmapps.moc"
