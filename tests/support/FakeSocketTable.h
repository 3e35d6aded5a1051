#pragma once

#include "apps/SocketTableSource.h"

// The socket table as the test sets it; a failing read gives nothing.
class FakeSocketTable : public SocketTableSource {
public:
    std::vector<TcpSocket> rows;
    bool failing = false;
    int reads = 0;
    bool read(std::vector<TcpSocket>& out) override {
        ++reads;
        out = failing ? std::vector<TcpSocket>{} : rows;
        return !failing;
    }
};
