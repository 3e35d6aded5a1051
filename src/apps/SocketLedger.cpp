#include "apps/SocketLedger.h"

void SocketLedger::reset() {
    m_entries.clear();
    m_baseline = true;
}

std::vector<SocketLedger::Growth> SocketLedger::step(const std::vector<TcpSocket>& rows) {
    ++m_steps;
    std::vector<Growth> out;
    out.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TcpSocket& s = rows[i];
        auto [it, fresh] = m_entries.try_emplace(s.cookie);
        Entry& e = it->second;
        // A dump that lists a socket twice (the kernel's tables moved under it) counts it once.
        if (!fresh && e.seen == m_steps)
            continue;
        // The same cookie under another inode is not the socket we knew: its past is unknown.
        // An inode going to 0 is the same socket orphaned by its process.
        const bool reused = !fresh && s.inode != 0 && e.inode != 0 && s.inode != e.inode;
        if (reused)
            e = Entry{};
        e.seen = m_steps;
        if (s.inode != 0)
            e.inode = s.inode;
        Growth g{i, 0, 0, 0, 0, &e.holder};
        if (fresh && !m_baseline) {
            // Born since the previous read: all it moved is new.
            e.based = true;
        }
        if (s.counted) {
            const bool lower = s.bytesReceived < e.received || s.bytesAcked < e.acked;
            if (e.based && !lower) {
                g.received = s.bytesReceived - e.received;
                g.acked = s.bytesAcked - e.acked;
                // 32-bit segment counters wrap on long connections; the difference survives.
                g.segsIn = s.segsIn - e.segsIn;
                g.segsOut = s.segsOut - e.segsOut;
            }
            // A counter that went down counts nothing now and from here on.
            e.based = true;
            e.received = s.bytesReceived;
            e.acked = s.bytesAcked;
            e.segsIn = s.segsIn;
            e.segsOut = s.segsOut;
        }
        out.push_back(g);
    }
    // Closed since the previous read.
    std::erase_if(m_entries, [this](const auto& item) { return item.second.seen != m_steps; });
    m_baseline = false;
    return out;
}
