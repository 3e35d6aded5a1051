#pragma once

#include "apps/SocketTableSource.h"

// The socket table as the test sets it; a failing read gives nothing. Reports of closed
// sockets wait in `closed` until read, and only while watched.
class FakeSocketTable : public SocketTableSource {
public:
    std::vector<TcpSocket> rows;
    std::vector<TcpSocket> closed;
    bool failing = false;
    bool watching = false;
    int reads = 0;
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
