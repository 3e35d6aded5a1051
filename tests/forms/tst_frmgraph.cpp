#include "app/ModWiretach.h"
#include "forms/FullScreenHide.h"
#include "forms/TrayMenu.h"
#include "forms/frmGraph.h"
#include "forms/frmOptions.h"
#include "graph/SuperGraph.h"
#include "monitor/CaptionStrip.h"
#include "monitor/TrafficMonitor.h"
#include "platform/Twips.h"
#include "support/FakeClock.h"
#include "support/FakeIfTable.h"
#include "support/FakeInstanceActivation.h"
#include "support/FakeInstanceGuard.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeNotifyIcon.h"
#include "support/FakeUrlOpener.h"
#include "support/MainWindowFixture.h"
#include "support/SettingsFile.h"
#include "support/SystemWait.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

namespace {

// A mouse event at a screen position, as the window system would deliver it to w.
void sendMouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // The local position is worked out anew for each event, because a drag moves the window and
    // the same screen point then falls elsewhere in w. Callers therefore pass screen positions
    // only.
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held,
                  Qt::NoModifier);
    // sendEvent() runs the handlers before it returns, so a test can check the effect on its next
    // line. It delivers to w even when the position lies outside it.
    QApplication::sendEvent(w, &e);
}

// A press, a move by delta and a release there, with the left button.
void dragBy(QWidget* w, QPoint from, QPoint delta) {
    sendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, from + delta, Qt::NoButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, from + delta, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestFrmGraph : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The font grows with the stored height, from 7 points at 3000 twips to 10 at 4750. The rows
    // 4250, 4560 and 4750 lie close together, so a shifted threshold between sizes is likely to
    // show.
    void layoutFollowsTheClientHeight_data() {
        QTest::addColumn<int>("heightTwips");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("4560") << 4560 << 9;
        QTest::newRow("4250") << 4250 << 8;
        QTest::newRow("4750") << 4750 << 10;
        QTest::newRow("3000") << 3000 << 7;
    }
    void layoutFollowsTheClientHeight() {
        QFETCH(int, heightTwips);
        QFETCH(int, fontSize);
        MainWindowFixture f;
        f.chooseAdapter();
        // Stored before Form_Load(), which takes the height over and lays out the strips from it.
        f.store("Height", QString::number(heightTwips));
        QVERIFY(f.window.Form_Load());
        QCOMPARE(f.window.height(), MainWindowFixture::px(heightTwips));
        QCOMPARE(f.window.picIn->font().pointSize(), fontSize);
        QCOMPARE(f.window.picOut->font().pointSize(), fontSize);
        // Five lines of 25 twips per point plus a 50 twip margin: 9 points give 9 * 25 * 5 + 50 =
        // 1175 twips, 7 points give 925.
        const double strip = fontSize * 25 * 5 + 50;
        QCOMPARE(f.window.picIn->height(), MainWindowFixture::px(strip));
        // The download strip ends at the bottom; the strips overlap by 20 twips.
        QCOMPARE(f.window.picIn->geometry().bottom() + 1, f.window.height());
        QVERIFY(f.window.Graph->isVisible());
        QCOMPARE(f.window.Graph->y(), MainWindowFixture::px(10));
    }

    // With its four figures off, the download strip shrinks to nothing, but it is still placed
    // right below the upload strip, which moves to the top in place of the graph.
    void hiddenGraphAndFigures() {
        MainWindowFixture f;
        f.chooseAdapter();
        f.store("ShowGraph", "False");
        for (const char* k : {"ShowCurrIn", "ShowMaxIn", "ShowAvrIn", "ShowTotIn"})
            f.store(k, "False");
        QVERIFY(f.window.Form_Load());
        QVERIFY(f.window.Graph->isHidden());
        QCOMPARE(f.window.picIn->height(), 0);
        // The 20 twips are the top margin that stays when no graph stands above the strips.
        QCOMPARE(f.window.picOut->y(), MainWindowFixture::px(20));
        QCOMPARE(f.window.picIn->y(), f.window.picOut->height());
    }

    // The graph step is the refresh time divided by the speed, in milliseconds: 1000 / 2 = 500 and
    // 3000 / 4 = 750. A stored speed of 0 must not reach that division, so it counts as 2.
    void applySettingsWithTheAdapter_data() {
        QTest::addColumn<QString>("refTime");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("graphStep");
        QTest::newRow("1 s, speed 2") << "1"
                                      << "2" << 1000 << 500;
        QTest::newRow("3 s, speed 4") << "3"
                                      << "4" << 3000 << 750;
        QTest::newRow("speed 0 counts as 2") << "1"
                                             << "0" << 1000 << 500;
    }
    void applySettingsWithTheAdapter() {
        QFETCH(QString, refTime);
        QFETCH(QString, speed);
        QFETCH(int, timer);
        QFETCH(int, graphStep);
        MainWindowFixture f;
        f.chooseAdapter();
        f.store("RefTime", refTime);
        f.store("Speed", speed);
        // At 15 twips a pixel, 1500 and 750 are the point (100, 50) checked below.
        f.store("Left", "1500");
        f.store("Top", "750");
        QVERIFY(f.window.Form_Load());
        QVERIFY(f.window.monitor()->isActive());
        QCOMPARE(f.window.monitor()->interval(), timer);
        QCOMPARE(f.window.Graph->AutoupdateInterval(), graphStep);
        QVERIFY(f.window.Graph->Automove());
        QCOMPARE(f.window.pos(), QPoint(100, 50));
        QVERIFY(f.window.isVisible());
        QVERIFY(f.boxes.shown.isEmpty());
        // The icon must be added before anything modifies it, so the first recorded call is the
        // one that counts.
        QCOMPARE(f.tray.calls.first().kind, FakeNotifyIcon::Call::Add);
        QCOMPARE(f.tray.calls.first().tip, QStringLiteral("Wire Tach"));
        // The window's background is the upload strip's, the hidden upload line the graph's.
        QCOMPARE(f.window.palette().color(QPalette::Window), QColor(0x80, 0x80, 0x00));
    }

    void startMinimizedWithoutATrayStaysShown() {
        // Nothing could bring a hidden window back.
        MainWindowFixture f;
        // Set before Form_Load(), since the choice between hiding and showing is made there.
        f.tray.available = false;
        f.chooseAdapter();
        f.store("StartMin", "True");
        QVERIFY(f.window.Form_Load());
        QVERIFY(f.window.isVisible());
        QVERIFY(f.window.monitor()->isActive());
    }

    // Settings files the program did not write: it starts, the window is on a screen at a size
    // that shows it, the meter samples, and nothing is written until the user saves.
    void startsFromAnyStoredSettings_data() {
        QTest::addColumn<QByteArray>("settings"); // the [Settings] section as a user left it
        QTest::addColumn<int>("refreshMs");
        QTest::addColumn<int>("graphStepMs");
        // 200000 digits, far beyond what any number type holds, to try the parser with both length
        // and value.
        const QByteArray huge(200000, '7');
        // Text that is no number gives the same timing as a missing key: one second at speed 2, so
        // 1000 / 2 = 500.
        QTest::newRow("garbage text")
            << QByteArray("Speed=fast\nWidth=wide\nOnTop=maybe\n") << 1000 << 500;
        // Out of range falls back to speed 3, hence 1000 / 3 = 333. That differs from the missing
        // key and from 0, which both give speed 2.
        QTest::newRow("speed -1") << QByteArray("Speed=-1\n") << 1000 << 333;
        QTest::newRow("speed 2000") << QByteArray("Speed=2000\n") << 1000 << 333;
        // A refresh time outside the accepted range becomes 2 seconds, not the 1 second of a
        // missing key. With speed 2 the graph then steps every 1000 ms.
        QTest::newRow("refresh 0") << QByteArray("RefTime=0\n") << 2000 << 1000;
        // 3000000 s is 3000000000 ms, above the 2147483647 an int interval can hold.
        QTest::newRow("refresh too large for a timer")
            << QByteArray("RefTime=3000000\n") << 2000 << 1000;
        // 2147483647 is the largest 32-bit int, so adding a position to such a width would
        // overflow. 1e308 fits a double but no integer type.
        QTest::newRow("overflowing numbers")
            << QByteArray("Width=2147483647\nHeight=2147483647\nLeft=1e308\n") << 1000 << 500;
        QTest::newRow("zero and negative size")
            << QByteArray("Width=0\nHeight=-100\n") << 1000 << 500;
        // NaN compares false with every bound, so a plain test for too small or too large would
        // let it through.
        QTest::newRow("not a number")
            << QByteArray("Width=1.#INF\nHeight=nan\nTop=inf\n") << 1000 << 500;
        // -90000 twips are 6000 pixels to the left of the origin, 150000 are 10000 below it.
        QTest::newRow("off every screen") << QByteArray("Left=-90000\nTop=150000\n") << 1000 << 500;
        // -173 and -293 pixels. A window of 181 x 304, the size used in other tests here, would
        // show only about 8 x 11 pixels, too little to grab.
        QTest::newRow("a sliver on the edge")
            << QByteArray("Left=-2600\nTop=-4400\n") << 1000 << 500;
        // 90000 twips are 6000 pixels a side.
        QTest::newRow("larger than the screen")
            << QByteArray("Left=0\nTop=0\nWidth=90000\nHeight=90000\n") << 1000 << 500;
        // Keys are matched whatever their case: 2000 / 4 = 500. If REFTIME were missed, the
        // refresh would stay at 1000.
        QTest::newRow("other letter case") << QByteArray("speed=4\nREFTIME=2\n") << 2000 << 500;
        QTest::newRow("huge text")
            << QByteArray("Speed=" + huge + "\nWidth=" + huge + "\n") << 1000 << 500;
        // Control bytes and bytes that are not valid UTF-8, in a key as well as in values.
        QTest::newRow("binary") << QByteArray(
                                       "Speed=\x01\xff\xfe\nHeight=\x80\x80\n\x02\x03=\x04\n")
                                << 1000 << 500;
        QTest::newRow("colours out of range")
            << QByteArray("InColor=-5\nGraphBackColor=99999999999\n") << 1000 << 500;
    }
    void startsFromAnyStoredSettings() {
        QFETCH(QByteArray, settings);
        QFETCH(int, refreshMs);
        QFETCH(int, graphStepMs);
        MainWindowFixture f;
        const QString path = f.mod.store.filePath(SettingsKeys::App);
        // The file is written as raw bytes, not through store(), so that malformed text reaches
        // the reader as it is. The [Adapter] section keeps the options dialog from opening.
        const QByteArray text = "[Adapter]\nInterfaceDescription=eth0\n\n[Settings]\n" + settings;
        QVERIFY(writeSettingsFile(path, text));
        QFile file(path);

        QVERIFY(f.window.Form_Load());
        QVERIFY(f.boxes.shown.isEmpty());
        QVERIFY(f.window.isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect g = f.window.geometry();
        // Either the window's 32nd pixel across and down is on the screen, or at least 32 of its
        // columns are. The text names the geometry when a row fails.
        QVERIFY2(screen.contains(g.topLeft() + QPoint(31, 31)) ||
                     screen.intersected(g).width() >= 32,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(g.x())
                                .arg(g.y())
                                .arg(g.width())
                                .arg(g.height())));
        QVERIFY(screen.intersected(g).height() >= 32);
        // The lower bound catches the zero and negative sizes, the next line the huge ones.
        QVERIFY(g.width() >= 60 && g.height() >= 60);
        QVERIFY(g.width() <= screen.width() && g.height() <= screen.height());
        QVERIFY(f.window.monitor()->isActive());
        QCOMPARE(f.window.monitor()->interval(), refreshMs);
        QCOMPARE(f.window.Graph->AutoupdateInterval(), graphStepMs);
        // A tick runs through and shows figures.
        f.table.setCounters("eth0", 5000, 7000);
        // Called directly, so the test does not wait for the real timer.
        f.window.monitor()->Timer1_Timer();
        QVERIFY(f.window.picIn->accessibleDescription().contains("Current"));
        // Nothing was written at start; what Exit saves is what is shown.
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: a start and a tick must not even normalise the odd values.
        QCOMPARE(file.readAll(), text);
        file.close();
        f.window.mnuExit_Click();
        // g was taken before the tick. The stored figure is the corrected size in twips, so the
        // bad values are replaced once the user exits.
        QCOMPARE(f.stored("Width").toDouble(), g.width() * Twips::perPixelX());
        QCOMPARE(f.stored("Left").toDouble(), g.x() * Twips::perPixelX());
    }

    // A start without an adapter is no failure: Form_Load() still returns true, and the message is
    // followed by the options dialog while the meter stays off.
    void missingAdapterOpensTheOptions() {
        MainWindowFixture f;
        QVERIFY(f.window.Form_Load());
        QCOMPARE(f.boxes.texts(),
                 QStringList{"No adapter selected or adapter is no longer available"});
        QCOMPARE(f.boxes.shown.first().title, QStringLiteral("Please select LAN adapter"));
        QVERIFY(!f.window.monitor()->isActive());
        QVERIFY(f.window.options());
        QVERIFY(f.window.options()->isVisible());
        // The dialog already has the first adapter selected, so Apply works without a further
        // choice.
        QCOMPARE(f.window.options()->selectedAdapter().value_or(""), QStringLiteral("eth0"));
        // Options again brings the same dialog to the front.
        frmOptions* first = f.window.options();
        f.window.mnuOptions_Click();
        QCOMPARE(f.window.options(), first);
        // Apply starts the meter.
        first->cmdOK_Click();
        QVERIFY(f.window.monitor()->isActive());
    }

    void withoutAnAdapterAClickOpensTheOptions() {
        MainWindowFixture f;
        QVERIFY(f.window.Form_Load());
        f.window.options()->cmdCancel_Click();
        QVERIFY(!f.window.options() || !f.window.options()->isVisible());
        QCOMPARE(f.window.picOut->accessibleDescription(), QStringLiteral("No adapter selected"));
        QCOMPARE(f.window.picIn->accessibleDescription(), QStringLiteral("Click to choose one"));
        // A press and release without moving opens the options; a drag only moves.
        QWidget* strip = f.window.picIn;
        const QPoint inside = strip->mapToGlobal(QPoint(strip->width() / 2, strip->height() / 2));
        dragBy(strip, inside, QPoint(5, 5));
        QVERIFY(!f.window.options() || !f.window.options()->isVisible());
        const QPoint moved = strip->mapToGlobal(QPoint(strip->width() / 2, strip->height() / 2));
        sendMouse(strip, QEvent::MouseButtonPress, moved, Qt::LeftButton, Qt::LeftButton);
        sendMouse(strip, QEvent::MouseButtonRelease, moved, Qt::LeftButton, Qt::NoButton);
        QVERIFY(f.window.options() && f.window.options()->isVisible());
        // Once an adapter is chosen the strips are the meter's again.
        f.window.options()->cmdClose_Click();
        QVERIFY(f.window.monitor()->isActive());
        QVERIFY(f.window.picIn->accessibleDescription().isEmpty());
    }

    void menuItemsAndTotalsModes() {
        MainWindowFixture f;
        f.chooseAdapter();
        f.store("UseWindowsTotals", "True");
        QVERIFY(f.window.Form_Load());
        QStringList items;
        for (QAction* a : f.window.menu()->mnuFile->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(items,
                 (QStringList{"Restore", "-", "Exit", "-", "Help", "-", "Options", "Reset Totals",
                              "Use Windows Session Totals", "Usage History...", "Applications...",
                              "Let clicks pass through", "-", "About Wiretach"}));
        // Without the system's connections (the fixture has none) the item is greyed.
        QVERIFY(!f.window.menu()->mnuApps->isEnabled());
        QVERIFY(f.window.menu()->mnuUseWindowsTotals->isChecked());
        QVERIFY(!f.window.menu()->mnuReset->isEnabled());
        // The tray shows this very menu (XEmbed on a right click, StatusNotifier over D-Bus).
        QCOMPARE(f.tray.menu.data(), f.window.menu()->mnuFile);

        f.window.menu()->mnuUseWindowsTotals->trigger();
        QVERIFY(!f.window.menu()->mnuUseWindowsTotals->isChecked());
        QVERIFY(f.window.menu()->mnuReset->isEnabled());
        QCOMPARE(f.window.monitor()->stats().PendingAction, qint16(2));
        QCOMPARE(f.stored("UseWindowsTotals"), QStringLiteral("False"));
        f.window.menu()->mnuUseWindowsTotals->trigger();
        QCOMPARE(f.window.monitor()->stats().PendingAction, qint16(2));
        QCOMPARE(f.mod.settings.UseWindowsTotals, true);
        QCOMPARE(f.stored("UseWindowsTotals"), QStringLiteral("True"));
        f.window.menu()->mnuReset->trigger(); // greyed out: no request
        QCOMPARE(f.window.monitor()->stats().PendingAction, qint16(2));

        f.store("UseWindowsTotals", "False");
        f.window.ApplySettings();
        QVERIFY(!f.window.menu()->mnuUseWindowsTotals->isChecked());
        f.window.menu()->mnuReset->trigger();
        QCOMPARE(f.window.monitor()->stats().PendingAction, qint16(1));
    }

    // Closing is not exiting: the window hides, its place is saved and the monitor keeps running
    // until Exit.
    void closingSavesTheGeometryAndHides() {
        MainWindowFixture f;
        f.chooseAdapter();
        QVERIFY(f.window.Form_Load());
        f.window.setGeometry(200, 100, 181, 304);
        f.window.close();
        QVERIFY(f.window.isHidden());
        // 200 pixels are 3000 twips. Likewise 181 x 304 is stored as 2715 x 4560.
        QCOMPARE(f.stored("Left"), QString::number(200 * Twips::perPixelX()));
        QCOMPARE(f.stored("Top"), QString::number(100 * Twips::perPixelY()));
        QCOMPARE(f.stored("Width"), QString::number(181 * Twips::perPixelX()));
        QCOMPARE(f.stored("Height"), QString::number(304 * Twips::perPixelY()));
        QVERIFY(f.window.monitor()->isActive()); // sampling goes on
        f.window.mnuRestore_Click();
        QVERIFY(f.window.isVisible());
    }

    // A hidden window makes no strip texts; shown again it shows the last tick's figures.
    void hiddenStripsCatchUpWhenShown() {
        MainWindowFixture f;
        f.chooseAdapter();
        QVERIFY(f.window.Form_Load());
        // A first tick while the window is visible gives the strips a text to compare with later.
        f.window.monitor()->Timer1_Timer();
        const QString before = f.window.picIn->accessibleDescription();
        QVERIFY(before.contains("Total"));
        f.window.close();
        // The counter rises from 1000 by 5 * 1024 * 1024 = 5242880 bytes, which is the 5.00 MB
        // expected at the end.
        f.table.setCounters("eth0", 1000 + 5 * 1024 * 1024, 2000);
        f.window.monitor()->Timer1_Timer();
        // The tick was counted although the strip's text stayed the same.
        QCOMPARE(f.window.picIn->accessibleDescription(), before);
        QCOMPARE(f.tray.calls.last().kind, FakeNotifyIcon::Call::Modify); // the tray goes on
        f.window.mnuRestore_Click();
        QVERIFY(f.window.picIn->accessibleDescription().contains("Total 5.00 MB"));
    }

    // Shown again from the tray, the window leaves the tick's timer as it runs: a restart
    // would stretch that interval to nearly two.
    void showingAgainKeepsTheTicksTimer() {
        MainWindowFixture f;
        f.chooseAdapter();
        QVERIFY(f.window.Form_Load());
        QVERIFY(f.window.monitor()->isActive());
        // A fifth of the interval passes: a restarted timer would show it whole again, and a
        // graph timer restarted at the show would be that far off the tick's.
        const int interval = f.window.monitor()->interval();
        QThread::msleep(interval / 5);
        const int left = f.window.monitor()->timer().remainingTime();
        QVERIFY(left < interval);
        f.window.close();
        QVERIFY(!f.window.Graph->control().Timer1().isActive());
        f.window.mnuRestore_Click();
        QVERIFY(f.window.isVisible());
        QVERIFY(f.window.Graph->control().Timer1().isActive());
        QVERIFY(f.window.monitor()->isActive());
        QElapsedTimer reading;
        reading.start();
        const int tickLeft = f.window.monitor()->timer().remainingTime();
        QVERIFY(tickLeft <= left);
        // The graph's steps still fall on the tick's wakeups: both started together. A loaded
        // machine may stall between the two reads, or between the two starts: a tenth of the
        // interval is far below what a restart at the show would put between them.
        const int step = f.window.Graph->AutoupdateInterval();
        const int graphLeft = f.window.Graph->control().Timer1().remainingTime();
        const int apart = ((tickLeft - graphLeft) % step + step) % step;
        QVERIFY2(std::min(apart, step - apart) <= interval / 10 + int(reading.elapsed()),
                 QByteArray::number(apart));
    }

    // A graph given more than 1600 pixels while the window is in the tray is 1600 wide, and
    // the tick's histories span that: Speed pixels a tick.
    void hiddenGraphPastTheWidthCap() {
        MainWindowFixture f;
        f.chooseAdapter();
        f.store("Speed", "2");
        QVERIFY(f.window.Form_Load());
        f.window.close();
        f.window.Graph->resize(1900, f.window.Graph->height());
        f.window.monitor()->Timer1_Timer();
        QCOMPARE(f.window.Graph->ScaleWidth(), 1600.0f);
        QCOMPARE(f.window.monitor()->stats().HistoryIn.size(), std::size_t(1600 / 2 + 1));
    }

    void mouseOnTheContent() {
        MainWindowFixture f;
        f.chooseAdapter();
        QVERIFY(f.window.Form_Load());
        // At the screen's corner, so that the pointer's path stays on even a small screen (the
        // minimal platform's, on Windows, is 240 x 320): the drag stops at the screen's edges.
        const QPoint origin = f.window.screen()->availableGeometry().topLeft();
        f.window.setGeometry(QRect(origin, QSize(181, 304)));
        QWidget* strip = f.window.picIn;
        const QPoint inside = strip->mapToGlobal(QPoint(strip->width() / 2, strip->height() / 2));
        // Left: the window follows the cursor while the button is held.
        sendMouse(strip, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        sendMouse(strip, QEvent::MouseMove, inside + QPoint(7, 3), Qt::NoButton, Qt::LeftButton);
        // The offset counts from the press, not from the last move: adding up both would give (47,
        // 33) instead of (40, 30).
        sendMouse(strip, QEvent::MouseMove, inside + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
        sendMouse(strip, QEvent::MouseButtonRelease, inside + QPoint(40, 30), Qt::LeftButton,
                  Qt::NoButton);
        QCOMPARE(f.window.pos(), origin + QPoint(40, 30));
        QCOMPARE(f.window.size(), QSize(181, 304));
        sendMouse(strip, QEvent::MouseMove, inside + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.window.pos(), origin + QPoint(40, 30)); // released: no more moving
        // Middle: nothing. Right: hidden, geometry saved.
        sendMouse(strip, QEvent::MouseButtonPress, inside, Qt::MiddleButton, Qt::MiddleButton);
        QVERIFY(f.window.isVisible());
        // Button 2 is the right button in the graph's own signal. Emitting it stands in for a
        // click on the graph.
        Q_EMIT f.window.Graph->MouseDown(2, 0, 5, 5);
        QVERIFY(f.window.isHidden());
        // The drag's 40 pixels are in the saved place: from an origin of 0 that is 600 twips.
        QCOMPARE(f.stored("Left"), QString::number((origin.x() + 40) * Twips::perPixelX()));
        // A tray click restores it.
        Q_EMIT f.tray.triggered();
        QVERIFY(f.window.isVisible());
    }

    // "Lock position": a drag moves nothing, an edge resizes nothing and shows no resize
    // cursor; the right press still hides.
    void lockedWindowStaysPut() {
        MainWindowFixture f;
        f.chooseAdapter();
        f.store("LockPosition", "True");
        QVERIFY(f.window.Form_Load());
        const QPoint origin = f.window.screen()->availableGeometry().topLeft();
        const QRect place(origin + QPoint(10, 10), QSize(181, 304));
        f.window.setGeometry(place);
        QWidget* strip = f.window.picIn;
        const QPoint inside = strip->mapToGlobal(QPoint(strip->width() / 2, strip->height() / 2));
        dragBy(strip, inside, QPoint(40, 30));
        QCOMPARE(f.window.geometry(), place);
        const QPoint corner =
            f.window.mapToGlobal(QPoint(f.window.width() - 2, f.window.height() - 2));
        sendMouse(strip, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
        QCOMPARE(strip->cursor().shape(), Qt::ArrowCursor);
        dragBy(strip, corner, QPoint(50, 50));
        QCOMPARE(f.window.geometry(), place);
        Q_EMIT f.window.Graph->MouseDown(2, 0, 5, 5);
        QVERIFY(f.window.isHidden());
    }

    // Opacity and clicks passing through as stored; the tray menu's item is the way back and
    // is stored at once; without a tray the window keeps taking clicks.
    void opacityAndClickThrough_data() {
        QTest::addColumn<bool>("tray");
        QTest::newRow("with a tray") << true;
        QTest::newRow("without a tray") << false;
    }
    void opacityAndClickThrough() {
        QFETCH(bool, tray);
        MainWindowFixture f;
        f.tray.available = tray;
        f.chooseAdapter();
        f.store("Opacity", "50");
        f.store("ClickThrough", "True");
        QVERIFY(f.window.Form_Load());
        QCOMPARE(qRound(f.window.windowOpacity() * 100), 50); // kept in 8 bits
        const auto passes = [&] {
            return f.window.windowFlags().testFlag(Qt::WindowTransparentForInput);
        };
        QCOMPARE(passes(), tray);
        QAction* item = f.window.menu()->mnuClickThrough;
        QCOMPARE(item->text(), QStringLiteral("Let clicks pass through"));
        QCOMPARE(item->isChecked(), tray);
        if (!tray)
            return;
        item->trigger();
        QVERIFY(!passes());
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.stored("ClickThrough"), QStringLiteral("False"));
        item->trigger();
        QVERIFY(passes());
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.stored("ClickThrough"), QStringLiteral("True"));
        // With Options open, its box follows the tray's item, and OK keeps the tray's choice.
        f.window.mnuOptions_Click();
        QPointer<frmOptions> options = f.window.options();
        QVERIFY(options);
        auto* box = options->findChild<QCheckBox*>("chkClickThrough");
        QVERIFY(box && box->isChecked());
        item->trigger();
        QVERIFY(!box->isChecked());
        options->cmdOK_Click();
        QCOMPARE(f.stored("ClickThrough"), QStringLiteral("False"));
        QVERIFY(!passes());
    }

    // The compositor is told the opacity whenever it changes and whenever the window is shown
    // (sway gives each showing a new container), for this process's window by its title; a
    // hidden window has nothing to set.
    void compositorOpacityOnChangeAndShow() {
        MainWindowFixture f;
        f.chooseAdapter();
        f.store("Opacity", "50");
        QVERIFY(f.window.Form_Load());
        QVERIFY(!f.compositor.asked.isEmpty());
        const auto last = [&] { return f.compositor.asked.last(); };
        QCOMPARE(last().pid, QCoreApplication::applicationPid());
        QCOMPARE(last().title, QStringLiteral("Wiretach2"));
        QCOMPARE(last().opacity, 0.5);
        f.window.Form_Unload();
        auto before = f.compositor.asked.size();
        f.store("Opacity", "30");
        f.window.ApplySettings();
        QCOMPARE(f.compositor.asked.size(), before);
        f.window.mnuRestore_Click();
        QCOMPARE(f.compositor.asked.size(), before + 1);
        QCOMPARE(last().opacity, 0.3);
        before = f.compositor.asked.size();
        f.store("Opacity", "100");
        f.window.ApplySettings();
        QVERIFY(f.compositor.asked.size() > before);
        QCOMPARE(last().opacity, 1.0);
    }

    // A program full screen where the meter is hides it; when that ends the meter is back
    // where it was. The user's tray click brings it back during the spell, and it stays.
    void fullScreenHidesTheWindow() {
        MainWindowFixture f;
        f.chooseAdapter();
        f.store("HideFullScreen", "True");
        QVERIFY(f.window.Form_Load());
        const QRect screen = f.window.screen()->geometry();
        const QRect place(screen.topLeft() + QPoint(30, 40), QSize(181, 304));
        f.window.setGeometry(place);
        QVERIFY(f.window.isVisible());
        f.fullScreen.covered = screen;
        QTRY_VERIFY_WITH_TIMEOUT(f.window.isHidden(), SystemWait::Ms);
        QVERIFY(f.fullScreen.asked.contains(place.center()));
        f.fullScreen.covered = QRect();
        QTRY_VERIFY_WITH_TIMEOUT(f.window.isVisible(), SystemWait::Ms);
        QCOMPARE(f.window.geometry(), place);
        // Full screen elsewhere: it stays.
        f.fullScreen.covered = QRect(screen.topRight() + QPoint(1, 0), screen.size());
        const auto looks = f.fullScreen.asked.size();
        QTRY_VERIFY_WITH_TIMEOUT(f.fullScreen.asked.size() > looks + 1, SystemWait::Ms);
        QVERIFY(f.window.isVisible());
        // The tray click during a spell wins until the spell ends.
        f.fullScreen.covered = screen;
        QTRY_VERIFY_WITH_TIMEOUT(f.window.isHidden(), SystemWait::Ms);
        Q_EMIT f.tray.triggered();
        QVERIFY(f.window.isVisible());
        const auto later = f.fullScreen.asked.size();
        QTRY_VERIFY_WITH_TIMEOUT(f.fullScreen.asked.size() > later + 1, SystemWait::Ms);
        QVERIFY(f.window.isVisible());
        // Switched off, it never looks again.
        f.store("HideFullScreen", "False");
        f.window.ApplySettings();
        const auto off = f.fullScreen.asked.size();
        QTest::qWait(3 * FullScreenHide::IntervalMs);
        QCOMPARE(f.fullScreen.asked.size(), off);
    }

    // Without a tray a right click must not hide the window, as there would be no icon to restore
    // it. It opens the menu instead.
    void rightClickWithoutATrayOpensTheMenu() {
        MainWindowFixture f;
        f.tray.available = false;
        f.chooseAdapter();
        QVERIFY(f.window.Form_Load());
        f.window.setGeometry(300, 200, 181, 304);
        // The graph opens it.
        Q_EMIT f.window.Graph->MouseDown(2, 0, 5, 5);
        QVERIFY(f.window.isVisible());
        QVERIFY(f.window.menu()->mnuFile->isVisible());
        f.window.menu()->mnuFile->hide();
        // The strips go the same way, at the click.
        QWidget* strip = f.window.picOut;
        const QPoint inside = strip->mapToGlobal(QPoint(30, 10));
        sendMouse(strip, QEvent::MouseButtonPress, inside, Qt::RightButton, Qt::RightButton);
        QVERIFY(f.window.isVisible());
        QVERIFY(f.window.menu()->mnuFile->isVisible());
        QCOMPARE(f.stored("Left"), QStringLiteral("<absent>")); // no close, nothing saved
        QMenu* menu = f.window.menu()->mnuFile;
        // Only the exact position depends on room on the screen, so the checks above run before
        // the test may be skipped.
        if (!f.window.screen()->availableGeometry().contains(QRect(inside, menu->size())))
            QSKIP("the screen has no room for the menu at the click (the minimal platform's is "
                  "240 x 320 on Windows), so Qt moves it");
        QCOMPARE(menu->pos(), inside);
        menu->hide();
    }

    // Three cases in turn: no help file, a file that opens, and a file without a viewer. Boxes add
    // up, so the successful case leaves the count at 1.
    void helpOpensTheFileOrSaysWhy() {
        MainWindowFixture f;
        f.chooseAdapter();
        QVERIFY(f.window.Form_Load());
        f.window.menu()->mnuHelp_Click();
        QCOMPARE(f.boxes.shown.size(), 1);
        QVERIFY(f.boxes.shown.last().text.contains("was not found"));
        QFile file(f.helpFile);
        // Opening for writing creates the file. It stays empty, since its existence is all that is
        // tested.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        f.window.menu()->mnuHelp_Click();
        QCOMPARE(f.opener.opened, QStringList{f.helpFile});
        f.opener.viewerInstalled = false;
        f.window.menu()->mnuHelp_Click();
        QCOMPARE(f.boxes.shown.size(), 2);
        QVERIFY(f.boxes.shown.last().text.contains("xchm"));
    }

    void aboutAndExit() {
        MainWindowFixture f;
        f.chooseAdapter();
        QVERIFY(f.window.Form_Load());
        f.window.menu()->mnuAbout->trigger();
        QCOMPARE(f.boxes.shown.last().title, QStringLiteral("About Wiretach"));
        QVERIFY(f.boxes.shown.last().text.startsWith("Wiretach Version 2.0.5\r\n"));
        // Moved after the start, so the saved 2250 twips can only come from Exit.
        f.window.move(150, 120);
        f.window.menu()->mnuExit->trigger();
        // The icon has to be removed last, or it would stay in the tray after the program ends.
        QCOMPARE(f.tray.calls.last().kind, FakeNotifyIcon::Call::Delete);
        QVERIFY(!f.window.monitor()->isActive());
        QCOMPARE(f.stored("Left"), QString::number(150 * Twips::perPixelX()));
    }

    void secondCopyIsRefused() {
        // No adapter is chosen, yet the one message is about the running copy: that check comes
        // before the adapter's and ends the start.
        MainWindowFixture f;
        f.instance.anotherCopy = true;
        QVERIFY(!f.window.Form_Load());
        QCOMPARE(f.boxes.texts(), QStringList{"Wiretach is already running!\n"
                                              "Click on the icon in the taskbar to activate"});
        QVERIFY(f.tray.calls.isEmpty());
        QVERIFY(f.window.isHidden());
        // It asks the running copy to show its window and takes no requests itself.
        QCOMPARE(f.activation.requestsSent, 1);
        QVERIFY(!f.activation.listening);
    }

    // The login start names a program file that is gone: a start that runs the meter points it
    // here and leaves it on; a refused second copy touches nothing.
    void aMovedProgramsLoginStartFollowsIt() {
        for (const bool secondCopy : {false, true}) {
            MainWindowFixture f;
            f.chooseAdapter();
            f.login.enabled = true;
            f.login.moved = true;
            f.instance.anotherCopy = secondCopy;
            QCOMPARE(f.window.Form_Load(), !secondCopy);
            QCOMPARE(f.login.follows, secondCopy ? 0 : 1);
            QCOMPARE(f.login.moved, secondCopy);
            QVERIFY(f.login.enabled);
        }
    }

    void aSecondStartShowsTheWindow() {
        MainWindowFixture f;
        f.chooseAdapter();
        QVERIFY(f.window.Form_Load());
        QVERIFY(f.activation.listening);
        QCOMPARE(f.activation.requestsSent, 0);
        f.window.close();
        QVERIFY(f.window.isHidden());
        // The signal stands for a second copy's request reaching this one, and it must bring back
        // even a closed window.
        Q_EMIT f.activation.activationRequested();
        QVERIFY(f.window.isVisible());
    }
};

QTEST_MAIN(TestFrmGraph)
#include "tst_frmgraph.moc"
