#include "app/SystemActivation.h"
#include "support/SystemWait.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

namespace {

// A second start is another process, served by the running copy's event loop while it waits.
// A thread stands in for it: Qt makes its Windows pipes without a buffer, so a write completes
// only once the other end reads, and a blocking call from this thread would wait on an event loop
// that cannot run.
bool activateFromAnotherStart(InstanceActivation& second) {
    std::future<bool> sent =
        std::async(std::launch::async, [&second] { return second.activateRunningCopy(); });
    const bool done = QTest::qWaitFor(
        [&sent] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        SystemWait::Ms);
    return done && sent.get();
}

} // namespace

// A second start hands over to the running copy through its activation socket.
class TestActivation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondStartReachesTheRunningCopy_data() {
        QTest::addColumn<bool>("leftover");
        QTest::newRow("fresh") << false;
        QTest::newRow("socket file left by a killed copy") << true;
    }
    void secondStartReachesTheRunningCopy() {
        QFETCH(bool, leftover);
        QTemporaryDir dir;
        const QString path = dir.filePath("wiretach2.socket");
        if (leftover) {
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        SystemActivation running(path);
        SystemActivation second(path);
        QSignalSpy requests(&running, &InstanceActivation::activationRequested);
        QVERIFY(!second.activateRunningCopy()); // nobody listens yet
        running.listen();
        QVERIFY(activateFromAnotherStart(second));
        QTRY_COMPARE(requests.size(), 1);
        QVERIFY(activateFromAnotherStart(second));
        QTRY_COMPARE(requests.size(), 2);
    }

    // What other programs send: only the request, whole, counts; every caller is hung up on.
    void callers_data() {
        QTest::addColumn<QByteArrayList>("parts");
        QTest::addColumn<int>("requests");
        QTest::newRow("a stranger's line") << QByteArrayList{"something else\n"} << 0;
        QTest::newRow("a long line") << QByteArrayList{QByteArray(100, 'a') + "\n"} << 0;
        QTest::newRow("no line end, then gone") << QByteArrayList{"activate"} << 0;
        QTest::newRow("the request in two writes") << QByteArrayList{"acti", "vate\n"} << 1;
        QTest::newRow("the request and more") << QByteArrayList{"activate\nactivate\n"} << 1;
    }
    void callers() {
        QFETCH(QByteArrayList, parts);
        QFETCH(int, requests);
        QTemporaryDir dir;
        const QString path = dir.filePath("wiretach2.socket");
        SystemActivation running(path);
        QSignalSpy spy(&running, &InstanceActivation::activationRequested);
        running.listen();
        QLocalSocket other;
        other.connectToServer(path);
        QVERIFY(other.waitForConnected(2000));
        for (const QByteArray& part : parts) {
            other.write(part);
            // Written while the running copy's event loop reads, as it would in two processes.
            QTRY_COMPARE(other.bytesToWrite(), qint64(0));
            QTest::qWait(50);
        }
        if (!parts.back().contains('\n'))
            other.disconnectFromServer();
        QTRY_COMPARE(other.state(), QLocalSocket::UnconnectedState);
        QTest::qWait(50);
        QCOMPARE(spy.size(), requests);
        // And the next caller is still heard.
        SystemActivation second(path);
        QVERIFY(activateFromAnotherStart(second));
        QTRY_COMPARE(spy.size(), requests + 1);
    }

    // Callers that connect and say nothing, more than are served at once, do not keep a second
    // start out.
    void silentCallersGiveWay() {
        QTemporaryDir dir;
        const QString path = dir.filePath("wiretach2.socket");
        SystemActivation running(path);
        QSignalSpy spy(&running, &InstanceActivation::activationRequested);
        running.listen();
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < 12; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(path);
            QVERIFY(silent.back()->waitForConnected(2000));
            QTest::qWait(10); // taken in by the running copy
        }
        QTest::qWait(50);
        SystemActivation second(path);
        QVERIFY(activateFromAnotherStart(second));
        QTRY_COMPARE(spy.size(), 1);
    }

#if !defined(Q_OS_WIN)
    // Only the user reaches the socket.
    void socketIsTheUsersOnly() {
        QTemporaryDir dir;
        const QString path = dir.filePath("wiretach2.socket");
        SystemActivation running(path);
        running.listen();
        QCOMPARE(QFileInfo(path).permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }
#endif
};

QTEST_MAIN(TestActivation)
#include "tst_activation.moc"
