/*
 * Checks the tray icon's menu and the local socket through which a second start reaches the copy
 * already running. In the socket tests one object listens on a path in a temporary directory, and
 * a request from another comes out as its activationRequested signal.
 */
#include "monitor/TrayIcons.h"
#include "platform/LocalSocketActivation.h"
#include "platform/QtNotifyIcon.h"

#include <QApplication>
#include <QFile>
#include <QLocalSocket>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

class TestDesktopSeams : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trayIconCarriesTheMenu() {
        QtNotifyIcon icon;
        auto* tray = icon.findChild<QSystemTrayIcon*>();
        QVERIFY(tray);
        QMenu menu;
        menu.addAction(QStringLiteral("Exit"));
        icon.setMenu(&menu);
        icon.Add(TrayIcons::icon(TrayIcons::Idle), QStringLiteral("Wire Tach"));
        QCOMPARE(tray->contextMenu(), &menu);
        // Offscreen has no tray host.
        QVERIFY(!icon.isAvailable());
    }

    void secondStartReachesTheRunningCopy_data() {
        QTest::addColumn<bool>("leftover");
        QTest::newRow("fresh") << false;
        QTest::newRow("socket file left by a killed copy") << true;
    }
    void secondStartReachesTheRunningCopy() {
        QFETCH(bool, leftover);
        QTemporaryDir dir;
        const QString path = dir.filePath("wiretach2.socket");
        // A plain file stands in for the leftover socket: nobody answers on it, so the first
        // request must still fail, and listen() must then take over the path.
        if (leftover) {
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        LocalSocketActivation running(path);
        LocalSocketActivation second(path);
        QSignalSpy requests(&running, &InstanceActivation::activationRequested);
        QVERIFY(!second.activateRunningCopy()); // nobody listens yet
        running.listen();
        QVERIFY(second.activateRunningCopy());
        // The signal needs the event loop to run, so the count is polled.
        QTRY_COMPARE(requests.size(), 1);
        // A repeated request shows that the listener keeps serving after the first one.
        QVERIFY(second.activateRunningCopy());
        QTRY_COMPARE(requests.size(), 2);
    }

    void strangersAreIgnored() {
        QTemporaryDir dir;
        const QString path = dir.filePath("wiretach2.socket");
        LocalSocketActivation running(path);
        QSignalSpy requests(&running, &InstanceActivation::activationRequested);
        running.listen();
        QLocalSocket other;
        other.connectToServer(path);
        QVERIFY(other.waitForConnected(2000));
        other.write("something else\n");
        QVERIFY(other.waitForBytesWritten(2000));
        // Waiting until the listener drops the connection keeps the zero count below from being
        // checked too early.
        QTRY_COMPARE(other.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(requests.size(), 0);
    }
};

QTEST_MAIN(TestDesktopSeams)
#include "tst_desktopseams.moc"
