#include "app/LockFileInstanceGuard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

LockFileInstanceGuard::LockFileInstanceGuard(QString path) : m_path(std::move(path)) {}

QString LockFileInstanceGuard::defaultPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("wiretach2.lock"));
}

bool LockFileInstanceGuard::claim() {
    m_lock = std::make_unique<QLockFile>(m_path);
    // A stale lock (its process is gone) is removed by tryLock itself.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    // A lock that names no process (left empty or cut short by a power cut) would refuse every
    // start for good. A copy that is starting right now writes its name within moments.
    // One that names this very process was left by an earlier copy that ended abruptly and
    // whose process id came round again: wine hands out the same ids in every session, and
    // Windows reuses them after a restart.
    const QFileInfo info(m_path);
    qint64 pid = 0;
    const bool named = m_lock->getLockInfo(&pid, nullptr, nullptr);
    if (m_lock->error() == QLockFile::LockFailedError &&
        (!named || pid == QCoreApplication::applicationPid()) &&
        info.lastModified().secsTo(QDateTime::currentDateTime()) > 2 &&
        m_lock->removeStaleLockFile() && m_lock->tryLock(0))
        return true;
    // Only a lock held by a running copy refuses the start; a runtime folder that cannot be
    // written must not keep the program from starting.
    return m_lock->error() != QLockFile::LockFailedError;
}
