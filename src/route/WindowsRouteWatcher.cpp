#include "route/WindowsRouteWatcher.h"

#include "route/WinRouteNotification.h"

WindowsRouteWatcher::WindowsRouteWatcher(QObject* parent) : RouteWatcher(parent) {
    // Posting is all the system thread does; the system is asked again in this object's thread.
    m_notification = std::make_unique<WinRouteNotification>([this] {
        QMetaObject::invokeMethod(this, &WindowsRouteWatcher::update, Qt::QueuedConnection);
    });
    if (!m_notification->notifies()) {
        connect(&m_recheck, &QTimer::timeout, this, &WindowsRouteWatcher::update);
        m_recheck.start(1000);
    }
    // Asked after registering, so that a change in between is not lost.
    m_active = QString::fromStdString(m_source.activeDescription());
}

WindowsRouteWatcher::~WindowsRouteWatcher() {
    // Cancelled first, so that no callback posts to this object while it is being destroyed.
    m_notification.reset();
}

void WindowsRouteWatcher::update() {
    const QString now = QString::fromStdString(m_source.activeDescription());
    if (now == m_active)
        return;
    m_active = now;
    Q_EMIT changed();
}
