#pragma once

#include "platform/CompositorOpacity.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QTimer>

// sway's opacity command over its IPC socket: the window's container is looked up in the tree
// and given the opacity by its id. sway makes a new container each time a window is mapped, and
// a window just shown may not be mapped yet: a tree without it is read again a few times.
// Everything goes through the event loop; a compositor that does not answer is given up on.
class SwayOpacity : public QObject, public CompositorOpacity {
    Q_OBJECT

public:
    // `retries`: how often a tree without the window is read again, the waits doubling from
    // 100 ms (six: about 6 s in all).
    explicit SwayOpacity(QString socketPath, int retries = 6, QObject* parent = nullptr);

    void setOpacity(qint64 pid, const QString& title, double opacity) override;

Q_SIGNALS:
    // A request has ended: applied, or given up on (said once with a warning).
    void finished(bool applied);

private:
    void start();
    void read();
    void fail(const QString& why);
    void end(bool applied);
    void drop();

    QString m_path;
    int m_retries;
    QLocalSocket* m_socket = nullptr;
    QTimer m_retry;
    QTimer m_guard;
    QByteArray m_buffer;
    qint64 m_pid = 0;
    QString m_title;
    double m_opacity = 1;
    int m_tries = 0;
    bool m_warned = false;
};
