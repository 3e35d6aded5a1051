#include "apps/OwnerMap.h"

void OwnerMap::rebuild() {
    ++m_rebuilds;
    m_owners.clear();
    const std::uint32_t own = m_processes.ownUid();
    std::vector<std::uint32_t> inodes;
    for (const int pid : m_processes.pids()) {
        // Another user's descriptors are closed to us; root may read them, but they belong in
        // the other users' row all the same.
        if (m_processes.uid(pid) != own || !m_processes.socketInodes(pid, inodes) || inodes.empty())
            continue;
        Owner owner{pid, {}};
        // Ended between the two reads: its sockets are closing with it.
        if (!m_processes.describe(pid, owner.info))
            continue;
        // A socket shared after a fork stays with the first holder found (the lower pid, the
        // parent as a rule).
        for (const std::uint32_t inode : inodes)
            m_owners.try_emplace(inode, owner);
    }
}

const OwnerMap::Owner* OwnerMap::find(std::uint32_t inode) const {
    const auto it = m_owners.find(inode);
    return it == m_owners.end() ? nullptr : &it->second;
}
