#pragma once

#include "apps/AppsReading.h"
#include "apps/OwnerMap.h"
#include "apps/SocketLedger.h"

#include <unordered_map>
#include <vector>

class AdapterAddressSource;
class ProcessSource;
class SocketTableSource;

// Who moved each adapter's bytes: each read of the socket table turned into the growth of every
// connection, put on the adapter of its local address and grouped by the program that holds it.
// It reads the system only when read() or step() is called: whoever uses the result drives it.
class AppsMeter {
public:
    struct Sources {
        SocketTableSource& sockets;
        ProcessSource& processes;
        AdapterAddressSource& addresses;
    };
    // Closing sockets are watched while the meter lives.
    explicit AppsMeter(Sources sources);
    ~AppsMeter();
    AppsMeter(const AppsMeter&) = delete;
    AppsMeter& operator=(const AppsMeter&) = delete;

    // One read of every adapter's connections. The first (and the one after a failed read) is
    // a baseline and attributes nothing.
    AppsReading read();
    // One read for one adapter. adapter: the watched interface as the table names it; growth:
    // what its own counters moved since the previous step.
    AppsSample step(const QString& adapter, Traffic growth) {
        return sampleOf(read(), adapter, growth);
    }
    // One adapter's part of a read, against what its own counters moved since the read before:
    // the rest of the growth is not attributed.
    static AppsSample sampleOf(const AppsReading& reading, const QString& adapter, Traffic growth);
    // How many times the process list was scanned.
    int scans() const { return m_owners.rebuilds(); }

private:
    // Which adapter's index a connection's traffic crosses, or -1 for none known.
    int adapterOf(const TcpSocket& s) const;
    void resolve(const std::vector<TcpSocket>& rows, std::vector<SocketLedger::Growth>& growth);

    Sources m_s;
    SocketLedger m_ledger;
    OwnerMap m_owners;
    std::vector<TcpSocket> m_rows;
    std::vector<TcpSocket> m_closed;
    // This read's addresses: the adapter (an index in m_names) of each, and the loopback's.
    std::unordered_map<IpAddress, int, IpAddressHash> m_addressOf;
    std::vector<QString> m_names;
    int m_loopback = -1;
    bool m_based = false; // a baseline was read
};
