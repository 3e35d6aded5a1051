#pragma once

#include "apps/SocketTableSource.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

// Each socket's counters from one read to the next, keyed by its cookie and inode, so that a
// socket's past never counts: the first read is a baseline, a socket that appears later started
// after the previous read and counts from 0. A socket that closed counts up to its last
// counters where the system reported them; one that vanished unreported takes what it moved
// since the previous read with it.
class SocketLedger {
public:
    // Who holds a socket, found once in its life and kept after the process ends, so that an
    // orphan's last bytes still go to the program that wrote them.
    struct Holder {
        enum class State { Unknown, Found, NotFound };
        State state = State::Unknown;
        int pid = 0;
        QString name;
        QString commandLine;
    };
    struct Growth {
        std::size_t row = 0; // in the rows given to step()
        std::uint64_t received = 0;
        std::uint64_t acked = 0;
        Holder* holder = nullptr; // valid until the next step
        // The owner's user as the socket showed it while a process held it: the kernel reports
        // root for an orphan and for a closed socket.
        std::optional<std::uint32_t> uid;
        // The system gave the socket's counters (Windows gives them only to an administrator).
        bool counted = true;
    };

    // The growth of every socket of rows since the previous step (nothing on the first). The
    // rows from firstClosed on are reports of sockets that closed, with their last counters.
    std::vector<Growth> step(const std::vector<TcpSocket>& rows, std::size_t firstClosed);
    std::vector<Growth> step(const std::vector<TcpSocket>& rows) { return step(rows, rows.size()); }
    // The next step is a baseline again: after a failed read, the gap is nobody's.
    void reset();
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry;
    // The growth of one row against its entry, which then starts from the row's counters.
    static void count(Entry& e, const TcpSocket& s, Growth& g);

    struct Entry {
        std::uint32_t inode = 0;
        bool based = false; // the counters below are a start to count from
        std::uint64_t received = 0;
        std::uint64_t acked = 0;
        std::uint64_t seen = 0;
        bool closed = false;
        std::optional<std::uint32_t> uid;
        Holder holder;
    };
    std::unordered_map<std::uint64_t, Entry> m_entries; // by cookie
    std::uint64_t m_steps = 0;
    bool m_baseline = true;
};
