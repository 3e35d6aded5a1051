#pragma once

#include "route/RouteState.h"
#include "route/RouteWatcher.h"

#include <QObject>
#include <memory>

class QSocketNotifier;
struct mnl_socket;
struct nlmsghdr;

// rtnetlink route and link notifications read when the socket has data (no polling), on top of
// one dump of the links and the routes at the start and after the kernel dropped messages.
class LinuxRouteWatcher : public RouteWatcher {
    Q_OBJECT

public:
    explicit LinuxRouteWatcher(QObject* parent = nullptr);
    ~LinuxRouteWatcher() override;

    QString activeInterface() const override { return m_active; }
    // False when the notification socket could not be opened: nothing is followed then.
    bool listening() const { return m_notifier != nullptr; }

    // Applies one rtnetlink message to the state; public for the dump callback.
    void apply(const nlmsghdr* nlh);

private:
    void resync();
    void readNotifications();
    void update();

    mnl_socket* m_socket = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    RouteState m_state;
    QString m_active;
};
