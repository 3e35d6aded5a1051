#pragma once

#include "route/RouteWatcher.h"
#include "route/WinBestInterface.h"

#include <QObject>
#include <QTimer>
#include <memory>

class WinRouteNotification;

// The Qt side of the Windows watcher, kept thin: the system's route notifications are posted to
// this object's thread, which asks GetBestInterfaceEx again. Where the system gives no
// notifications (wine 8), a timer asks once a second instead.
class WindowsRouteWatcher : public RouteWatcher {
    Q_OBJECT

public:
    explicit WindowsRouteWatcher(QObject* parent = nullptr);
    ~WindowsRouteWatcher() override;

    QString activeInterface() const override { return m_active; }

private:
    void update();

    WinBestInterface m_source;
    std::unique_ptr<WinRouteNotification> m_notification;
    QTimer m_recheck;
    QString m_active;
};
