/*
 * Checks that the icon hands its menu on to the QSystemTrayIcon it holds as a child object, and
 * that it reports itself unavailable without a tray.
 */
#include "monitor/TrayIcons.h"
#include "platform/QtNotifyIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

class TestTrayIcon : public QObject {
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
        // Compares pointers: the very same menu must arrive, not a copy.
        QCOMPARE(tray->contextMenu(), &menu);
        // Offscreen has no tray host.
        QVERIFY(!icon.isAvailable());
    }
};

QTEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"
