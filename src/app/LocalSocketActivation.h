#pragma once

#include "app/InstanceActivation.h"

#include <QLocalServer>
#include <QString>

// The activation request over a local socket beside the lock file, reachable by the same user
// only. A socket file left behind by a killed copy is replaced: only the copy that holds the lock
// listens, so the file can belong to no live copy.
class LocalSocketActivation : public InstanceActivation {
    Q_OBJECT
public:
    explicit LocalSocketActivation(QString path = defaultPath(), QObject* parent = nullptr);

    void listen() override;
    bool activateRunningCopy() override;
    static QString defaultPath();

private:
    void accept();

    QString m_path;
    QLocalServer m_server;
};
