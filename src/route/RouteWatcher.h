#pragma once

#include <QObject>
#include <QString>

// Follows the interface that carries the active connection (the default route). Any number of
// listeners connect to changed(): the tick reads activeInterface(), the options dialog shows it.
class RouteWatcher : public QObject {
    Q_OBJECT

public:
    explicit RouteWatcher(QObject* parent = nullptr) : QObject(parent) {}
    // The interface now, named as the interface table names it (the name on Linux, the
    // adapter's description on Windows); empty while there is no usable default route.
    virtual QString activeInterface() const = 0;

Q_SIGNALS:
    // activeInterface() changed; sent from the event loop.
    void changed();
};
