#pragma once

#include <QObject>

// Lets a second start bring the running copy's window to the front. The running copy listens;
// a copy that was refused by the instance guard asks it to show itself. It carries only that
// request: which copy runs is still decided by the instance guard.
class InstanceActivation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // In the copy that holds the instance claim: start taking requests.
    virtual void listen() = 0;
    // In a refused copy: ask the running one to show itself; false when nobody answered.
    virtual bool activateRunningCopy() = 0;

Q_SIGNALS:
    void activationRequested();
};
