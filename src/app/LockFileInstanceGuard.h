#pragma once

#include "app/InstanceGuard.h"

#include <QLockFile>
#include <QString>
#include <memory>

// A lock file in the user's runtime folder. A lock left by a crashed copy names a dead
// process and is taken over.
class LockFileInstanceGuard : public InstanceGuard {
public:
    explicit LockFileInstanceGuard(QString path = defaultPath());
    bool claim() override;
    static QString defaultPath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
