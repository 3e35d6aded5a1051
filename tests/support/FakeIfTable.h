#pragma once

#include "platform/IfTableSource.h"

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
    };

    std::vector<Row> rows;
    bool notSupported = false;   // answer 50 to the size query
    bool failSecondCall = false; // the table grew between the two calls
    int calls = 0;

    std::uint32_t GetIfTable(std::uint8_t* table, std::uint32_t* size, bool sort) override;

    // Sets the counters of the row with this description.
    void setCounters(const QByteArray& descr, std::uint32_t in, std::uint32_t out);
    static QByteArray build(const std::vector<Row>& rows);
};
