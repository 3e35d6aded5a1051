#pragma once

#include "apps/ProcessSource.h"

#include <cstdint>
#include <unordered_map>

// Which process holds a socket: the user's own processes' sockets by inode, read from the
// process list only when asked (rebuild), so that a machine whose connections stay the same
// costs no scan.
class OwnerMap {
public:
    struct Owner {
        int pid = 0;
        ProcessInfo info;
    };

    explicit OwnerMap(ProcessSource& processes) : m_processes(processes) {}

    // Reads every process of the user anew; others' processes are skipped unread.
    void rebuild();
    // The owner of a socket as of the last rebuild; none when no process of the user held it.
    const Owner* find(std::uint32_t inode) const;
    // How many times the process list was read.
    int rebuilds() const { return m_rebuilds; }

private:
    ProcessSource& m_processes;
    std::unordered_map<std::uint32_t, Owner> m_owners;
    int m_rebuilds = 0;
};
