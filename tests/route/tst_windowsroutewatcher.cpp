#include "WinRouteStandIn.h"
#include "route/WindowsRouteWatcher.h"
#include "support/SystemWait.h"

#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

// The Windows watcher's Qt side on stand-ins for the system: a notification from another thread
// reaches the event loop before anything changes, the re-check each second where there are no
// notifications, and destruction while the system keeps calling back.
class TestWindowsRouteWatcher : public QObject {
    Q_OBJECT

    static void answer(std::uint32_t ipv4, std::uint32_t ipv6 = 0) {
        auto& s = WinRouteStandIn::state();
        const std::lock_guard<std::mutex> hold(s.lock);
        s.ipv4 = ipv4;
        s.ipv6 = ipv6;
    }

private Q_SLOTS:
    void init() {
        auto& s = WinRouteStandIn::state();
        s.table = {{4, "Ethernet"}, {7, "Wi-Fi"}};
        s.notifies = true;
        answer(4);
    }

    void notificationHandedToTheEventLoop() {
        WindowsRouteWatcher watcher;
        QCOMPARE(watcher.activeInterface(), QStringLiteral("Ethernet"));
        QStringList seen;
        QObject::connect(&watcher, &RouteWatcher::changed, [&] {
            QCOMPARE(QThread::currentThread(), thread());
            seen.append(watcher.activeInterface());
        });
        answer(0, 7);
        bool called = false;
        std::thread([&] { called = WinRouteStandIn::callBack(); }).join();
        QVERIFY(called);
        // The system's thread only posted: nothing has changed until the event loop runs.
        QCOMPARE(watcher.activeInterface(), QStringLiteral("Ethernet"));
        QVERIFY2(QTest::qWaitFor([&] { return !seen.isEmpty(); }, SystemWait::Ms),
                 SystemWait::ranOut("the change to be announced"));
        QCOMPARE(seen, QStringList{"Wi-Fi"});
        // A route change that leaves the choice as it was is not announced.
        answer(0, 7);
        std::thread([] { WinRouteStandIn::callBack(); }).join();
        answer(0);
        std::thread([] { WinRouteStandIn::callBack(); }).join();
        QVERIFY2(QTest::qWaitFor([&] { return seen.size() == 2; }, SystemWait::Ms),
                 SystemWait::ranOut("the second announcement"));
        QCOMPARE(seen, (QStringList{"Wi-Fi", ""}));
    }

    void withoutNotificationsAskedAgainEachSecond() {
        WinRouteStandIn::state().notifies = false;
        WindowsRouteWatcher watcher;
        QVERIFY(!WinRouteStandIn::callBack());
        int calls = 0;
        QObject::connect(&watcher, &RouteWatcher::changed, [&] { ++calls; });
        answer(7);
        QVERIFY2(QTest::qWaitFor([&] { return calls == 1; }, SystemWait::Ms),
                 SystemWait::ranOut("the route asked again"));
        QCOMPARE(watcher.activeInterface(), QStringLiteral("Wi-Fi"));
        QTest::qWait(1500);
        QCOMPARE(calls, 1);
    }

    void destroyedWhileTheSystemCallsBack() {
        std::atomic<bool> stop{false};
        std::atomic<int> delivered{0};
        std::thread system([&] {
            while (!stop)
                if (WinRouteStandIn::callBack())
                    ++delivered;
        });
        for (int i = 0; i < 20; ++i) {
            auto watcher = std::make_unique<WindowsRouteWatcher>();
            QObject::connect(watcher.get(), &RouteWatcher::changed,
                             [] { QFAIL("announced after the route did not change"); });
            QVERIFY2(QTest::qWaitFor([&] { return delivered > 0; }, SystemWait::Ms),
                     SystemWait::ranOut("a call from the system's thread"));
            watcher.reset();
            delivered = 0;
            // Updates it had posted are dropped with it: the event loop runs without a crash.
            QTest::qWait(10);
        }
        stop = true;
        system.join();
    }
};

QTEST_GUILESS_MAIN(TestWindowsRouteWatcher)
#include "tst_windowsroutewatcher.moc"
