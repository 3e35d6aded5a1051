#pragma once

#include <QString>
#include <memory>

// One row of the interface table: 22 properties, of which the reader fills the description and
// the two octet counters. Counters are unsigned 32-bit values held in 64 bits, so that
// differences of them are exact; an unset counter reads 0. LastChange is an OLE date (days).
// Beside them the record carries the system's 64-bit counters where it has them, and the link
// speed, so that the tick can tell a wrap from a restart on fast links.
class CInterface {
public:
    QString InterfaceDescription() const { return m_InterfaceDescription; }
    // Drops the last character (the NUL of the table field); an empty text fails.
    void setInterfaceDescription(const QString& vData);
    qint32 OutputQueueLength() const { return m_OutputQueueLength; }
    void setOutputQueueLength(qint32 vData) { m_OutputQueueLength = vData; }
    qint32 OutgoingErrors() const { return m_OutgoingErrors; }
    void setOutgoingErrors(qint32 vData) { m_OutgoingErrors = vData; }
    qint32 DiscardedOutgoingPackets() const { return m_DiscardedOutgoingPackets; }
    void setDiscardedOutgoingPackets(qint32 vData) { m_DiscardedOutgoingPackets = vData; }
    qint32 NonunicastPacketsSent() const { return m_NonunicastPacketsSent; }
    void setNonunicastPacketsSent(qint32 vData) { m_NonunicastPacketsSent = vData; }
    qint32 UnicastPacketsSent() const { return m_UnicastPacketsSent; }
    void setUnicastPacketsSent(qint32 vData) { m_UnicastPacketsSent = vData; }
    qint64 OctetsSent() const { return m_OctetsSent; }
    void setOctetsSent(qint64 vData) { m_OctetsSent = vData; }
    qint32 UnknownProtocolPackets() const { return m_UnknownProtocolPackets; }
    void setUnknownProtocolPackets(qint32 vData) { m_UnknownProtocolPackets = vData; }
    qint32 IncomingErrors() const { return m_IncomingErrors; }
    void setIncomingErrors(qint32 vData) { m_IncomingErrors = vData; }
    qint32 DiscardedIncomingPackets() const { return m_DiscardedIncomingPackets; }
    void setDiscardedIncomingPackets(qint32 vData) { m_DiscardedIncomingPackets = vData; }
    qint32 NonunicastPacketsReceived() const { return m_NonunicastPacketsReceived; }
    void setNonunicastPacketsReceived(qint32 vData) { m_NonunicastPacketsReceived = vData; }
    qint32 MaximumTransmissionUnit() const { return m_MaximumTransmissionUnit; }
    void setMaximumTransmissionUnit(qint32 vData) { m_MaximumTransmissionUnit = vData; }
    qint32 UnicastPacketsReceived() const { return m_UnicastPacketsReceived; }
    void setUnicastPacketsReceived(qint32 vData) { m_UnicastPacketsReceived = vData; }
    qint64 OctetsReceived() const { return m_OctetsReceived; }
    void setOctetsReceived(qint64 vData) { m_OctetsReceived = vData; }
    double LastChange() const { return m_LastChange; }
    void setLastChange(double vData) { m_LastChange = vData; }
    qint32 OperationalStatus() const { return m_OperationalStatus; }
    void setOperationalStatus(qint32 vData) { m_OperationalStatus = vData; }
    qint32 AdminStatus() const { return m_AdminStatus; }
    void setAdminStatus(qint32 vData) { m_AdminStatus = vData; }
    QString AdapterAddress() const { return m_AdapterAddress; }
    void setAdapterAddress(const QString& vData) { m_AdapterAddress = vData; }
    qint32 Speed() const { return m_Speed; }
    void setSpeed(qint32 vData) { m_Speed = vData; }
    qint32 InterfaceType() const { return m_InterfaceType; }
    void setInterfaceType(qint32 vData) { m_InterfaceType = vData; }
    qint32 InterfaceIndex() const { return m_InterfaceIndex; }
    void setInterfaceIndex(qint32 vData) { m_InterfaceIndex = vData; }
    QString InterfaceName() const { return m_InterfaceName; }
    void setInterfaceName(const QString& vData) { m_InterfaceName = vData; }

    bool HasOctets64() const { return m_HasOctets64; }
    void setHasOctets64(bool vData) { m_HasOctets64 = vData; }
    quint64 OctetsReceived64() const { return m_OctetsReceived64; }
    void setOctetsReceived64(quint64 vData) { m_OctetsReceived64 = vData; }
    quint64 OctetsSent64() const { return m_OctetsSent64; }
    void setOctetsSent64(quint64 vData) { m_OctetsSent64 = vData; }
    // Bits per second, 0 where the system reports none; 64 bits, as links pass 4 Gbit/s.
    quint64 LinkSpeed() const { return m_LinkSpeed; }
    void setLinkSpeed(quint64 vData) { m_LinkSpeed = vData; }

private:
    QString m_InterfaceDescription;
    qint32 m_OutputQueueLength = 0;
    qint32 m_OutgoingErrors = 0;
    qint32 m_DiscardedOutgoingPackets = 0;
    qint32 m_NonunicastPacketsSent = 0;
    qint32 m_UnicastPacketsSent = 0;
    qint64 m_OctetsSent = 0;
    qint32 m_UnknownProtocolPackets = 0;
    qint32 m_IncomingErrors = 0;
    qint32 m_DiscardedIncomingPackets = 0;
    qint32 m_NonunicastPacketsReceived = 0;
    qint32 m_MaximumTransmissionUnit = 0;
    qint32 m_UnicastPacketsReceived = 0;
    qint64 m_OctetsReceived = 0;
    double m_LastChange = 0;
    qint32 m_OperationalStatus = 0;
    qint32 m_AdminStatus = 0;
    QString m_AdapterAddress;
    qint32 m_Speed = 0;
    qint32 m_InterfaceType = 0;
    qint32 m_InterfaceIndex = 0;
    QString m_InterfaceName;
    bool m_HasOctets64 = false;
    quint64 m_OctetsReceived64 = 0;
    quint64 m_OctetsSent64 = 0;
    quint64 m_LinkSpeed = 0;
};

using CInterfacePtr = std::shared_ptr<CInterface>;
