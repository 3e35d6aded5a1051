#pragma once

#include "platform/NotifyIcon.h"
#include "platform/QtNotifyIcon.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QMenu>
#include <QPointer>
#include <memory>

class StatusNotifierIcon;

// The one place that chooses the transport of the notification icon on Linux: the program's own
// StatusNotifierItem where a StatusNotifierWatcher runs on the session bus (it can show the label
// beside the icon), Qt's tray (XEmbed) otherwise. A watcher that starts later takes the icon
// over from Qt's tray; from then on the item stays, waits while no watcher runs and registers
// again when one comes back.
class SwitchingNotifyIcon : public NotifyIcon {
    Q_OBJECT
public:
    explicit SwitchingNotifyIcon(const QDBusConnection& bus, QObject* parent = nullptr);
    ~SwitchingNotifyIcon() override;

    void Add(const QIcon& icon, const QString& tip) override;
    void Modify(const QIcon& icon, const QString& tip) override;
    void Delete() override;
    void setLabel(const QString& text, const QString& guide) override;
    void KeepInShell() override;
    void setMenu(QMenu* menu) override;
    bool isAvailable() const override;
    void showMessage(const QString& title, const QString& text) override;

    // Whether the program's own item shows the icon (else Qt's tray does).
    bool usesStatusNotifier() const { return m_sni != nullptr; }

private:
    void useStatusNotifier();
    NotifyIcon& active();
    // The user's actions on a transport's icon reach the program as this icon's.
    void forward(NotifyIcon& icon);

    QDBusConnection m_bus;
    QtNotifyIcon m_qt;
    std::unique_ptr<StatusNotifierIcon> m_sni;
    QDBusServiceWatcher m_watcher;
    // What the icon shows, for the item that takes over.
    bool m_added = false;
    QIcon m_icon;
    QString m_tip;
    QString m_label;
    QString m_guide;
    QPointer<QMenu> m_menu;
};
