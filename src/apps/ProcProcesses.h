#pragma once

#include "apps/ProcessSource.h"

// The processes under /proc: the socket inodes from the fd links ("socket:[N]"), readable for
// the user's own processes only; the name from the exe link, else the command line's first
// word, else comm.
class ProcProcesses : public ProcessSource {
public:
    explicit ProcProcesses(QString root = QStringLiteral("/proc"));
    std::uint32_t ownUid() const override;
    std::vector<int> pids() override;
    std::optional<std::uint32_t> uid(int pid) override;
    bool socketInodes(int pid, std::vector<std::uint32_t>& inodes) override;
    bool describe(int pid, ProcessInfo& info) override;

    // The inode of a "socket:[N]" link text; 0 for anything else.
    static std::uint32_t socketInode(const char* link, std::size_t size);

private:
    QByteArray path(int pid, const char* leaf) const;
    QByteArray m_root;
};
