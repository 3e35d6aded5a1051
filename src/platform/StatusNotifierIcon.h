#pragma once

#include "platform/NotifyIcon.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <memory>

class DBusMenuExporter;
class StatusNotifierItem;

// The notification icon as a StatusNotifierItem of the program's own over D-Bus, for the hosts
// that show one (waybar, KDE, GNOME Shell's AppIndicator extension): unlike Qt's tray it carries
// a label beside the icon. While added, it is on the bus under a name of its own with its menu
// and registered with org.kde.StatusNotifierWatcher, and again whenever a watcher starts (a bar
// that restarts forgets its items).
class StatusNotifierIcon : public NotifyIcon {
    Q_OBJECT
public:
    static constexpr const char* WatcherService = "org.kde.StatusNotifierWatcher";

    // The item's bus name ends in the process id and this number.
    explicit StatusNotifierIcon(const QDBusConnection& bus, int instance = 1,
                                QObject* parent = nullptr);
    ~StatusNotifierIcon() override;

    void Add(const QIcon& icon, const QString& tip) override;
    void Modify(const QIcon& icon, const QString& tip) override;
    void Delete() override;
    void setLabel(const QString& text, const QString& guide) override;
    // The watcher's restarts are heard on the bus: nothing to look up on a tick.
    void KeepInShell() override {}
    void setMenu(QMenu* menu) override;
    bool isAvailable() const override;
    void showMessage(const QString& title, const QString& text) override;

    QString serviceName() const { return m_service; }
    // Whether the item and its menu are on the bus: another object on the same connection may
    // hold their paths.
    bool isExported() const;

private:
    void registerWithWatcher();

    QDBusConnection m_bus;
    QString m_service;
    std::unique_ptr<DBusMenuExporter> m_menu;
    std::unique_ptr<StatusNotifierItem> m_item;
    QDBusServiceWatcher m_watcher;
    bool m_watcherRuns = false;
    bool m_added = false;
};
