#pragma once

#include "platform/NotifyIcon.h"

#include <QSystemTrayIcon>

// The notification icon through QSystemTrayIcon. Without a tray host the icon waits and
// appears when a host comes; nothing fails.
class QtNotifyIcon : public NotifyIcon {
    Q_OBJECT
public:
    explicit QtNotifyIcon(QObject* parent = nullptr);

    void Add(const QIcon& icon, const QString& tip) override;
    void Modify(const QIcon& icon, const QString& tip) override;
    void Delete() override;
    void setLabel(const QString& text, const QString& guide) override;
    void KeepInShell() override;
    void setMenu(QMenu* menu) override;
    bool isAvailable() const override;
    void showMessage(const QString& title, const QString& text) override;

private:
    void set(const QIcon& icon, const QString& tip);

    QSystemTrayIcon m_tray;
    // Windows: the shell's tray window the icon was last added to (0: none was there).
    quintptr m_shellTray = 0;
};
