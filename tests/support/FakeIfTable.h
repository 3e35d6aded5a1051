#pragma once

#include "net/IfTableSource.h"

#include <QByteArray>
#include <vector>

// An interface table built in memory, byte for byte in the GetIfTable layout.
class FakeIfTable : public IfTableSource {
public:
    struct Row {
        QByteArray descr; // bytes of bDescr, without the NUL
        std::uint32_t in = 0;
        std::uint32_t out = 0;
        qint64 descrLen = -1; // -1: the length of descr plus the NUL
        std::uint32_t index = 0;
        std::uint32_t speed = 0; // bits per second
        bool up = true;
        bool loopback = false;
        bool virtualDevice = false;
    };

    std::vector<Row> rows;
    // The 64-bit table; not offered while has64 is false.
    std::vector<IfRow64> rows64;
    bool has64 = false;
    bool notSupported = false;   // answer 50 to the size query
    bool failSecondCall = false; // the table grew between the two calls
    int calls = 0;

    std::uint32_t GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) override;
    bool GetIfTable64(std::vector<IfRow64>& out) override;

    // Sets the counters of the row with this description.
    void setCounters(const QByteArray& descr, std::uint32_t in, std::uint32_t out);
    static QByteArray build(const std::vector<Row>& rows);
};
