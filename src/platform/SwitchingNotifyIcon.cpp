/*
 * Hands each call to one of two transports and remembers the icon, tip, label and menu, so that
 * the second can take over in the same state. m_qt exists from the start; m_sni is null until
 * useStatusNotifier() installs it, at construction or when a watcher registers, and is kept from
 * then on. The signals of both come out as this object's own.
 */
#include "platform/SwitchingNotifyIcon.h"

#include "platform/StatusNotifierIcon.h"

#include <QMenu>

#include <QDBusConnectionInterface>

SwitchingNotifyIcon::SwitchingNotifyIcon(const QDBusConnection& bus, QObject* parent)
    : NotifyIcon(parent), m_bus(bus) {
    forward(m_qt);
    if (!m_bus.isConnected())
        return; // no session bus: Qt's tray alone
    const QString watcher = QLatin1String(StatusNotifierIcon::WatcherService);
    if (m_bus.interface() && m_bus.interface()->isServiceRegistered(watcher)) {
        useStatusNotifier();
        return;
    }
    m_watcher.setConnection(m_bus);
    m_watcher.setWatchMode(QDBusServiceWatcher::WatchForRegistration);
    m_watcher.addWatchedService(watcher);
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
            &SwitchingNotifyIcon::useStatusNotifier);
}

// Defined here, where StatusNotifierIcon is a complete type, which the unique_ptr needs to delete
// it.
SwitchingNotifyIcon::~SwitchingNotifyIcon() = default;

void SwitchingNotifyIcon::useStatusNotifier() {
    if (m_sni)
        return;
    auto sni = std::make_unique<StatusNotifierIcon>(m_bus);
    // An item that no host could read would take the icon away: Qt's tray stays.
    if (!sni->isExported())
        return;
    // The watch ends only once an item is exported; if the export failed after a registration, the
    // next registration tries again.
    m_watcher.setWatchedServices({});
    m_sni = std::move(sni);
    forward(*m_sni);
    // Passed on even while no icon is added, because a later Add() carries neither menu nor label.
    m_sni->setMenu(m_menu);
    m_sni->setLabel(m_label, m_guide);
    if (!m_added)
        return;
    // Qt's icon goes first, so that the two never stand side by side.
    m_qt.Delete();
    m_sni->Add(m_icon, m_tip);
}

// Called once for each transport; a second call for the same one would deliver every click twice.
void SwitchingNotifyIcon::forward(NotifyIcon& icon) {
    connect(&icon, &NotifyIcon::triggered, this, &NotifyIcon::triggered);
    connect(&icon, &NotifyIcon::doubleClicked, this, &NotifyIcon::doubleClicked);
    connect(&icon, &NotifyIcon::contextRequested, this, &NotifyIcon::contextRequested);
}

NotifyIcon& SwitchingNotifyIcon::active() {
    if (m_sni)
        return *m_sni;
    return m_qt;
}

void SwitchingNotifyIcon::Add(const QIcon& icon, const QString& tip) {
    m_added = true;
    m_icon = icon;
    m_tip = tip;
    active().Add(icon, tip);
}

void SwitchingNotifyIcon::Modify(const QIcon& icon, const QString& tip) {
    m_icon = icon;
    m_tip = tip;
    active().Modify(icon, tip);
}

// Clearing m_added keeps a later takeover from bringing back an icon that was removed.
void SwitchingNotifyIcon::Delete() {
    m_added = false;
    active().Delete();
}

// Qt's tray is given no label; the text is stored for the item that may take over.
void SwitchingNotifyIcon::setLabel(const QString& text, const QString& guide) {
    m_label = text;
    m_guide = guide;
    if (m_sni)
        m_sni->setLabel(text, guide);
}

void SwitchingNotifyIcon::KeepInShell() {
    active().KeepInShell();
}

// Qt's tray gets the menu only while it shows the icon: a tray that never shows exports none.
void SwitchingNotifyIcon::setMenu(QMenu* menu) {
    // Held in a QPointer: if the menu is deleted before a takeover, the item is given null and not
    // a dangling pointer.
    m_menu = menu;
    active().setMenu(menu);
}

// Makes the same choice as active(), which is not const and cannot be called here.
bool SwitchingNotifyIcon::isAvailable() const {
    return m_sni ? m_sni->isAvailable() : m_qt.isAvailable();
}

void SwitchingNotifyIcon::showMessage(const QString& title, const QString& text) {
    active().showMessage(title, text);
}
