#include "apps/SocketLedger.h"

void SocketLedger::reset() {
    m_entries.clear();
    m_baseline = true;
}

void SocketLedger::count(Entry& e, const TcpSocket& s, Growth& g) {
    if (!s.counted)
        return;
    const bool lower = s.bytesReceived < e.received || s.bytesAcked < e.acked;
    if (e.based && !lower) {
        g.received = s.bytesReceived - e.received;
        g.acked = s.bytesAcked - e.acked;
    }
    // A counter that went down counts nothing now and from here on.
    e.based = true;
    e.received = s.bytesReceived;
    e.acked = s.bytesAcked;
}

std::vector<SocketLedger::Growth> SocketLedger::step(const std::vector<TcpSocket>& rows,
                                                     std::size_t firstClosed) {
    ++m_steps;
    // Reported closed at the previous step: kept until now so that its holder could be read.
    std::erase_if(m_entries, [](const auto& item) { return item.second.closed; });
    std::vector<Growth> out;
    out.reserve(rows.size());
    // The open sockets first: one that closed between the dump and the reports is counted to
    // the dump's counters here and from there to its last below.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TcpSocket& s = rows[i];
        const bool closing = i >= firstClosed;
        auto [it, fresh] = m_entries.try_emplace(s.cookie);
        Entry& e = it->second;
        // A dump that lists a socket twice (the kernel's tables moved under it), or a second
        // report of its end, counts it once.
        if (!fresh && ((!closing && e.seen == m_steps) || e.closed))
            continue;
        // The same cookie under another inode is not the socket we knew: its past is unknown.
        // An inode going to 0 is the same socket orphaned by its process.
        if (!fresh && s.inode != 0 && e.inode != 0 && s.inode != e.inode)
            e = Entry{};
        e.seen = m_steps;
        e.closed = closing;
        if (s.inode != 0)
            e.inode = s.inode;
        // Where the table names the owning process (Windows) the user is known too.
        if (s.inode != 0 || s.pid != 0)
            e.uid = s.uid;
        // Born since the previous read: all it moved is new.
        if (fresh && !m_baseline)
            e.based = true;
        Growth g{i, 0, 0, &e.holder, e.uid, s.counted};
        count(e, s, g);
        out.push_back(g);
    }
    // Gone without a report: what it moved since the previous read is lost.
    std::erase_if(m_entries, [this](const auto& item) { return item.second.seen != m_steps; });
    m_baseline = false;
    return out;
}
