#pragma once

#include "apps/SocketTableSource.h"

#include <optional>

// The socket table as the test sets it; a failing read gives nothing. Reports of closed
// sockets wait in `closed` until read, and only while watched.
class FakeSocketTable : public SocketTableSource {
public:
    std::vector<TcpSocket> rows;
    std::vector<TcpSocket> closed;
    bool failing = false;
    bool watching = false;
    int reads = 0;
    // The system's count of connections opened; none: it cannot tell.
    std::optional<std::uint64_t> opened;
    bool openedCount(std::uint64_t& count) override {
        if (opened)
            count = *opened;
        return opened.has_value();
    }
    bool read(std::vector<TcpSocket>& out) override {
        ++reads;
        out = failing ? std::vector<TcpSocket>{} : rows;
        return !failing;
    }
    void watchClosed(bool on) override {
        watching = on;
        closed.clear();
    }
    bool readClosed(std::vector<TcpSocket>& out) override {
        out.clear();
        if (!watching)
            return false;
        out.swap(closed);
        return true;
    }
};
