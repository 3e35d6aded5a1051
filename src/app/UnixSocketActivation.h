#pragma once

#include "app/InstanceActivation.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QSocketNotifier;

// The activation request over a Unix socket beside the lock file, reachable by the same user
// only. Written on the socket calls rather than on QLocalServer: Qt Network and the libraries it
// loads (Kerberos, libproxy) held 1.7 MB of the meter's resident memory for this one socket.
// A socket file left behind by a killed copy is replaced: only the copy that holds the lock
// listens, so the file can belong to no live copy.
class UnixSocketActivation : public InstanceActivation {
    Q_OBJECT
public:
    explicit UnixSocketActivation(QString path = defaultPath(), QObject* parent = nullptr);
    ~UnixSocketActivation() override;
    UnixSocketActivation(const UnixSocketActivation&) = delete;
    UnixSocketActivation& operator=(const UnixSocketActivation&) = delete;

    void listen() override;
    bool activateRunningCopy() override;
    static QString defaultPath();

private:
    struct Caller {
        int fd;
        QSocketNotifier* notifier;
        QByteArray line;
    };
    void accept();
    void read(int fd);
    void hangUp(std::vector<Caller>::iterator caller);

    QString m_path;
    int m_listener = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::vector<Caller> m_callers;
};
