#include "apps/AppsMeter.h"

#include "apps/AdapterAddressSource.h"
#include "apps/ProcessSource.h"
#include "apps/SocketTableSource.h"

#include <QHash>
#include <algorithm>

AppsMeter::AppsMeter(Sources sources) : m_s(sources), m_owners(sources.processes) {
    m_s.sockets.watchClosed(true);
}

AppsMeter::~AppsMeter() {
    m_s.sockets.watchClosed(false);
}

bool AppsMeter::onAdapter(const TcpSocket& s, const AddressSet& adapter, const AddressSet& all,
                          bool loopbackAdapter) {
    if (loopbackAdapter)
        return s.local.loopback() || adapter.contains(s.local);
    // A connection between two addresses of this machine never leaves it: the loopback
    // carries it, whichever adapter holds the addresses.
    return adapter.contains(s.local) && !s.remote.loopback() && !all.contains(s.remote);
}

void AppsMeter::resolve(const std::vector<TcpSocket>& rows,
                        std::vector<SocketLedger::Growth>& growth) {
    const std::uint32_t own = m_s.processes.ownUid();
    // Scanned only for sockets of the user's own that no scan has looked for yet: other users'
    // processes cannot be read, and a socket whose holder was not found stays unfound.
    const auto waiting = [&](const SocketLedger::Growth& g) {
        const TcpSocket& s = rows[g.row];
        return g.holder->state == SocketLedger::Holder::State::Unknown && g.uid == own &&
               (s.inode != 0 || s.pid != 0);
    };
    // Where the table names the process (Windows), it is asked directly, with no scan.
    for (SocketLedger::Growth& g : growth) {
        const TcpSocket& s = rows[g.row];
        if (!waiting(g) || s.pid == 0)
            continue;
        SocketLedger::Holder& h = *g.holder;
        ProcessInfo info;
        const bool described = m_s.processes.describe(int(s.pid), info);
        h.state =
            described ? SocketLedger::Holder::State::Found : SocketLedger::Holder::State::NotFound;
        h.pid = int(s.pid);
        h.name = info.name;
        h.commandLine = info.commandLine;
    }
    if (std::none_of(growth.begin(), growth.end(), waiting))
        return;
    m_owners.rebuild();
    for (SocketLedger::Growth& g : growth) {
        if (!waiting(g))
            continue;
        SocketLedger::Holder& h = *g.holder;
        const OwnerMap::Owner* owner = m_owners.find(rows[g.row].inode);
        h.state =
            owner ? SocketLedger::Holder::State::Found : SocketLedger::Holder::State::NotFound;
        if (owner) {
            h.pid = owner->pid;
            h.name = owner->info.name;
            h.commandLine = owner->info.commandLine;
        }
    }
}

AppsSample AppsMeter::step(const QString& adapter, Traffic growth) {
    AppsSample sample;
    sample.adapter = adapter;
    sample.adapterGrowth = growth;
    std::vector<AdapterAddress> addresses;
    // The reports after the dump: a socket that closes in between is in both.
    const bool dumped = m_s.sockets.read(m_rows);
    m_s.sockets.readClosed(m_closed);
    if (!dumped || !m_s.addresses.read(addresses)) {
        // A gap in the reads belongs to nobody: start over.
        m_ledger.reset();
        m_based = false;
        sample.readable = false;
        sample.notAttributed = growth;
        return sample;
    }
    const std::string name = adapter.toStdString();
    AddressSet mine, all;
    bool loopbackAdapter = false;
    for (const AdapterAddress& a : addresses) {
        all.insert(a.address);
        if (a.adapter == name) {
            mine.insert(a.address);
            loopbackAdapter = loopbackAdapter || a.address.loopback();
        }
    }
    // Only the adapter's connections: the others never trigger a scan.
    std::vector<TcpSocket> rows;
    rows.reserve(m_rows.size() + m_closed.size());
    for (const TcpSocket& s : m_rows)
        if (onAdapter(s, mine, all, loopbackAdapter))
            rows.push_back(s);
    const std::size_t firstClosed = rows.size();
    for (const TcpSocket& s : m_closed)
        if (onAdapter(s, mine, all, loopbackAdapter))
            rows.push_back(s);
    sample.baseline = !m_based;
    m_based = true;
    std::vector<SocketLedger::Growth> grown = m_ledger.step(rows, firstClosed);
    resolve(rows, grown);

    const std::uint32_t own = m_s.processes.ownUid();
    QHash<QString, qsizetype> index;
    Traffic attributed;
    for (const SocketLedger::Growth& g : grown) {
        ProgramTraffic* row = nullptr;
        if (!g.uid) {
            continue; // never seen held by a process: whose it was is unknown
        } else if (*g.uid != own) {
            row = &sample.otherUsers;
        } else if (g.holder->state == SocketLedger::Holder::State::Found) {
            auto it = index.find(g.holder->name);
            if (it == index.end()) {
                it = index.insert(g.holder->name, sample.programs.size());
                sample.programs.append({g.holder->name, {}, 0, 0});
            }
            row = &sample.programs[*it];
        } else {
            continue; // its holder is unknown: the bytes stay not attributed
        }
        // The kernel's counters of what the program itself moved. The headers of its packets
        // are not counted: what drivers count of them differs (a veth counts one header per
        // offloaded block, a network card per packet on the wire), so they stay in the rest.
        const Traffic moved{qint64(g.received), qint64(g.acked)};
        row->bytes += moved;
        row->connections += 1;
        if (!g.counted)
            row->uncounted += 1;
        attributed += moved;
    }
    sample.notAttributed = {std::max<qint64>(0, growth.download - attributed.download),
                            std::max<qint64>(0, growth.upload - attributed.upload)};
    return sample;
}
