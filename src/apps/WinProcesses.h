#pragma once

#include "apps/ProcessSource.h"

#include <QHash>

// The processes of Windows as the connection table names them: each connection comes with its
// process's id, so nothing is scanned; a process is asked for its image's path (by anyone
// allowed to query it) and its token's user.
class WinProcesses : public ProcessSource {
public:
    std::uint32_t ownUid() const override;
    // None: the table gives each connection's process, so the processes are never listed.
    std::vector<int> pids() override { return {}; }
    std::optional<std::uint32_t> uid(int pid) override;
    bool socketInodes(int, std::vector<std::uint32_t>&) override { return false; }
    // The name is the image's file name ("firefox.exe"), the command line its full path:
    // another process's arguments are in its memory, which is not ours to read.
    bool describe(int pid, ProcessInfo& info) override;

    // The full path of the image last described under this name; empty when none was.
    QString imagePath(const QString& name) const { return m_paths.value(name); }

private:
    QHash<QString, QString> m_paths;
};
