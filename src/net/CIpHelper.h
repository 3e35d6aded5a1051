#pragma once

#include "net/CInterfaces.h"

class IfTableSource;
class MessageBoxes;

// Reads the interface table into a new collection on every read of Interfaces.
class CIpHelper {
public:
    CIpHelper(IfTableSource& table, MessageBoxes& boxes) : m_table(table), m_boxes(boxes) {}

    // A fresh snapshot: two calls give two independent collections.
    CInterfacesPtr Interfaces();
    void setInterfaces(CInterfacesPtr vData) { m_interfaces = std::move(vData); }
    double BytesReceived() const { return m_bytesReceived; }
    double BytesSent() const { return m_bytesSent; }

private:
    void ReadInterfaceTable();
    // The 64-bit counters where the system has them, matched to the rows by interface index.
    void addOctets64();

    IfTableSource& m_table;
    MessageBoxes& m_boxes;
    CInterfacesPtr m_interfaces = std::make_shared<CInterfaces>();
    double m_bytesReceived = 0;
    double m_bytesSent = 0;
};
