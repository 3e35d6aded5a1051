#include "platform/QtNotifyIcon.h"

#include <QMenu>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// The window of the shell's notification area, where the icons are added; 0 where none is.
quintptr shellTrayWindow() {
#ifdef Q_OS_WIN
    return reinterpret_cast<quintptr>(FindWindowW(L"Shell_TrayWnd", nullptr));
#else
    return 0;
#endif
}
} // namespace

QtNotifyIcon::QtNotifyIcon(QObject* parent) : NotifyIcon(parent), m_tray(this) {
    connect(&m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                switch (reason) {
                case QSystemTrayIcon::Trigger:
                    Q_EMIT triggered();
                    break;
                case QSystemTrayIcon::DoubleClick:
                    Q_EMIT doubleClicked();
                    break;
                case QSystemTrayIcon::Context:
                    Q_EMIT contextRequested();
                    break;
                default:
                    break;
                }
            });
}

// Setting even the same icon repaints it in an XEmbed tray and re-sends it to a StatusNotifier
// host: a tick whose tip alone changed would cost a frame more.
void QtNotifyIcon::set(const QIcon& icon, const QString& tip) {
    if (icon.cacheKey() != m_tray.icon().cacheKey())
        m_tray.setIcon(icon);
    const QString shown = tip.left(MaxTipLength);
    if (shown != m_tray.toolTip())
        m_tray.setToolTip(shown);
}

void QtNotifyIcon::Add(const QIcon& icon, const QString& tip) {
    set(icon, tip);
    m_shellTray = shellTrayWindow();
    m_tray.show();
}

// Like the shell, a modify never brings back an icon that is not shown.
void QtNotifyIcon::Modify(const QIcon& icon, const QString& tip) {
    set(icon, tip);
}

void QtNotifyIcon::Delete() {
    m_tray.hide();
}

// QSystemTrayIcon has no label.
void QtNotifyIcon::setLabel(const QString&, const QString&) {}

// A tray window other than the one the icon went to is a shell that started again (or came
// after the program): hiding and showing makes Qt add the icon anew, with its menu. On Linux
// the tray host takes the icon back itself (XEmbed, StatusNotifier), and nothing is looked up.
void QtNotifyIcon::KeepInShell() {
#ifdef Q_OS_WIN
    if (!m_tray.isVisible())
        return;
    const quintptr now = shellTrayWindow();
    if (now == m_shellTray)
        return;
    m_shellTray = now;
    if (now == 0)
        return; // gone: the icon is added when a tray window comes
    m_tray.hide();
    m_tray.show();
#endif
}

// Qt pops the menu up itself on an XEmbed tray and exports it over com.canonical.dbusmenu to a
// StatusNotifier host, which shows it where the user clicked (no global cursor position needed).
void QtNotifyIcon::setMenu(QMenu* menu) {
    m_tray.setContextMenu(menu);
}

bool QtNotifyIcon::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtNotifyIcon::showMessage(const QString& title, const QString& text) {
    m_tray.showMessage(title, text, QSystemTrayIcon::Information);
}
