#pragma once

#include "net/CIpHelper.h"
#include "net/IfCounterReader.h"

// The plain way to read one adapter: the whole table, searched by description. It serves where
// the system offers no one-adapter read, and as the reference the fast readers are held to.
class TableCounterReader : public IfCounterReader {
public:
    TableCounterReader(IfTableSource& table, MessageBoxes& boxes) : m_helper(table, boxes) {}
    IfCounters read(const std::string& description) override;

private:
    CIpHelper m_helper;
};
