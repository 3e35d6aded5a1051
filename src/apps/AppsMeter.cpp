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

int AppsMeter::adapterOf(const TcpSocket& s) const {
    if (s.local.loopback())
        return m_loopback;
    const auto it = m_addressOf.find(s.local);
    if (it == m_addressOf.end())
        return -1;
    // A connection between two addresses of this machine never leaves it: the loopback
    // carries it, whichever adapter holds the addresses.
    if (s.remote.loopback() || m_addressOf.contains(s.remote))
        return m_loopback;
    return it->second;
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

AppsReading AppsMeter::read() {
    AppsReading reading;
    std::vector<AdapterAddress> addresses;
    // The reports after the dump: a socket that closes in between is in both.
    const bool dumped = m_s.sockets.read(m_rows);
    m_s.sockets.readClosed(m_closed);
    if (!dumped || !m_s.addresses.read(addresses)) {
        // A gap in the reads belongs to nobody: start over.
        m_ledger.reset();
        m_based = false;
        reading.readable = false; // the adapter's growth is then wholly not attributed
        return reading;
    }
    m_addressOf.clear();
    m_names.clear();
    m_loopback = -1;
    QHash<QString, int> named;
    for (const AdapterAddress& a : addresses) {
        const QString name = QString::fromStdString(a.adapter);
        auto it = named.find(name);
        if (it == named.end()) {
            it = named.insert(name, int(m_names.size()));
            m_names.push_back(name);
        }
        m_addressOf.emplace(a.address, *it); // the first adapter named holds a shared address
        if (a.address.loopback() && m_loopback < 0)
            m_loopback = *it;
    }
    // Only connections on a known adapter: the others never trigger a scan.
    std::vector<TcpSocket> rows;
    std::vector<int> adapterOfRow;
    rows.reserve(m_rows.size() + m_closed.size());
    adapterOfRow.reserve(rows.capacity());
    const auto keep = [&](const TcpSocket& s) {
        if (const int a = adapterOf(s); a >= 0) {
            rows.push_back(s);
            adapterOfRow.push_back(a);
        }
    };
    for (const TcpSocket& s : m_rows)
        keep(s);
    const std::size_t firstClosed = rows.size();
    for (const TcpSocket& s : m_closed)
        keep(s);
    reading.baseline = !m_based;
    m_based = true;
    std::vector<SocketLedger::Growth> grown = m_ledger.step(rows, firstClosed);
    resolve(rows, grown);

    const std::uint32_t own = m_s.processes.ownUid();
    std::vector<QHash<QString, qsizetype>> index(m_names.size());
    for (const SocketLedger::Growth& g : grown) {
        if (!g.counted)
            reading.withheld = true;
        if (!g.uid)
            continue; // never seen held by a process: whose it was is unknown
        const bool ownSocket = *g.uid == own;
        if (ownSocket && g.holder->state != SocketLedger::Holder::State::Found)
            continue; // its holder is unknown: the bytes stay not attributed
        const int a = adapterOfRow[g.row];
        AdapterShare& share = reading.adapters[m_names[std::size_t(a)]];
        ProgramTraffic* row = &share.otherUsers;
        if (ownSocket) {
            auto it = index[std::size_t(a)].find(g.holder->name);
            if (it == index[std::size_t(a)].end()) {
                it = index[std::size_t(a)].insert(g.holder->name, share.programs.size());
                share.programs.append({g.holder->name, {}, 0, 0});
            }
            row = &share.programs[*it];
        }
        // The kernel's counters of what the program itself moved. The headers of its packets
        // are not counted: what drivers count of them differs (a veth counts one header per
        // offloaded block, a network card per packet on the wire), so they stay in the rest.
        row->bytes += {qint64(g.received), qint64(g.acked)};
        row->connections += 1;
        if (!g.counted)
            row->uncounted += 1;
    }
    return reading;
}

AppsSample AppsMeter::sampleOf(const AppsReading& reading, const QString& adapter, Traffic growth) {
    AppsSample sample;
    sample.adapter = adapter;
    sample.adapterGrowth = growth;
    sample.baseline = reading.baseline;
    sample.readable = reading.readable;
    Traffic attributed;
    if (const auto it = reading.adapters.constFind(adapter); it != reading.adapters.cend()) {
        sample.programs = it->programs;
        sample.otherUsers = it->otherUsers;
        attributed = it->attributed();
    }
    sample.notAttributed = {std::max<qint64>(0, growth.download - attributed.download),
                            std::max<qint64>(0, growth.upload - attributed.upload)};
    return sample;
}
