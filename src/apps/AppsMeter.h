#pragma once

#include "apps/AppsSample.h"
#include "apps/OwnerMap.h"
#include "apps/SocketLedger.h"

#include <unordered_set>

class AdapterAddressSource;
class ProcessSource;
class SocketTableSource;

// Who moved an adapter's bytes: each read of the socket table turned into the growth of every
// connection on the adapter's addresses, grouped by the program that holds it. It reads the
// system only when step() is called: whoever shows the result drives it.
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

    // One read. adapter: the watched interface as the table names it; growth: what its own
    // counters moved since the previous step. The first step (and the one after a failed read)
    // is a baseline and attributes nothing.
    AppsSample step(const QString& adapter, Traffic growth);
    // How many times the process list was scanned.
    int scans() const { return m_owners.rebuilds(); }

private:
    using AddressSet = std::unordered_set<IpAddress, IpAddressHash>;
    // Whether the connection's traffic crosses the adapter that has these addresses.
    static bool onAdapter(const TcpSocket& s, const AddressSet& adapter, const AddressSet& all,
                          bool loopbackAdapter);
    void resolve(const std::vector<TcpSocket>& rows, std::vector<SocketLedger::Growth>& growth);

    Sources m_s;
    SocketLedger m_ledger;
    OwnerMap m_owners;
    std::vector<TcpSocket> m_rows;
    std::vector<TcpSocket> m_closed;
    bool m_based = false; // a baseline was read
};
