/*
 * Puts a tray icon on D-Bus through two helpers, one for the item and one for its menu, and passes
 * picture, tip, label and menu on to them. Two flags decide when the watcher is told of the icon:
 * Add sets one, the watcher's coming and going sets the other, and the call goes out once both
 * hold, in whichever order. Clicks come back from the item as this class's signals.
 */
#include "platform/StatusNotifierIcon.h"

#include "platform/DBusMenuExporter.h"
#include "platform/MessageBoxes.h"
#include "platform/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {
const QString MenuPath = QStringLiteral("/MenuBar");
}

// Process 4321 with instance 1 gets the name "org.kde.StatusNotifierItem-4321-1". The helpers are
// built from m_bus, so it must stay declared before them.
StatusNotifierIcon::StatusNotifierIcon(const QDBusConnection& bus, int instance, QObject* parent)
    : NotifyIcon(parent), m_bus(bus), m_service(QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                                                    .arg(QCoreApplication::applicationPid())
                                                    .arg(instance)),
      m_menu(std::make_unique<DBusMenuExporter>(m_bus, MenuPath)),
      m_item(std::make_unique<StatusNotifierItem>(m_bus, QCoreApplication::applicationName(),
                                                  MessageBoxes::programTitle(),
                                                  QDBusObjectPath(MenuPath))),
      m_watcher(QLatin1String(WatcherService), m_bus,
                QDBusServiceWatcher::WatchForRegistration |
                    QDBusServiceWatcher::WatchForUnregistration) {
    connect(m_item.get(), &StatusNotifierItem::activated, this, &NotifyIcon::triggered);
    connect(m_item.get(), &StatusNotifierItem::contextMenuRequested, this,
            &NotifyIcon::contextRequested);
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        m_watcherRuns = true;
        if (m_added)
            registerWithWatcher();
    });
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { m_watcherRuns = false; });
    // The signals above tell only of later changes, so a watcher already running is looked up
    // here; without a bus interface it counts as absent.
    m_watcherRuns =
        m_bus.interface() && m_bus.interface()->isServiceRegistered(QLatin1String(WatcherService));
}

StatusNotifierIcon::~StatusNotifierIcon() {
    // The connection is shared and can outlive this object, so the name must be given back
    // explicitly.
    Delete();
}

void StatusNotifierIcon::Add(const QIcon& icon, const QString& tip) {
    // Picture and tip are set before the name is announced, so a host's first read finds them. A
    // repeated Add only updates them.
    Modify(icon, tip);
    if (m_added)
        return;
    m_added = true;
    // The name tells the watcher and the host which connection has the item; taking it back
    // (Delete) is what removes the icon from the host.
    m_bus.registerService(m_service);
    if (m_watcherRuns)
        registerWithWatcher();
}

void StatusNotifierIcon::Modify(const QIcon& icon, const QString& tip) {
    m_item->setIcon(icon);
    m_item->setToolTip(tip.left(MaxTipLength));
}

void StatusNotifierIcon::Delete() {
    if (!m_added)
        return;
    // Cleared so that a watcher starting later does not register the removed icon again.
    m_added = false;
    m_bus.unregisterService(m_service);
}

void StatusNotifierIcon::setLabel(const QString& text, const QString& guide) {
    m_item->setLabel(text, guide);
}

void StatusNotifierIcon::setMenu(QMenu* menu) {
    m_menu->setMenu(menu);
}

bool StatusNotifierIcon::isExported() const {
    return m_item->isExported() && m_menu->isExported();
}

bool StatusNotifierIcon::isAvailable() const {
    return m_watcherRuns;
}

// The watcher may read the item before it answers: the call must not wait for the answer.
void StatusNotifierIcon::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(WatcherService), QStringLiteral("/StatusNotifierWatcher"),
        QLatin1String(WatcherService), QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    m_bus.asyncCall(call);
}

void StatusNotifierIcon::showMessage(const QString& title, const QString& text) {
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Order and types must match Notify's signature: the id is unsigned, 0 replaces no earlier
    // message, and -1 leaves the display time to the server.
    notify << QCoreApplication::applicationName() << uint(0) << QString() << title << text
           << QStringList() << QVariantMap() << -1;
    m_bus.asyncCall(notify);
}
