#include "netstat/CIpHelper.h"

#include "platform/IfTableSource.h"
#include "platform/MessageBoxes.h"
#include "platform/WtError.h"

#include <vector>

namespace {

std::uint32_t get32(const std::uint8_t* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

} // namespace

CInterfacesPtr CIpHelper::Interfaces() {
    m_interfaces = std::make_shared<CInterfaces>();
    ReadInterfaceTable();
    return m_interfaces;
}

void CIpHelper::ReadInterfaceTable() {
    using namespace IfTableLayout;
    m_bytesReceived = 0;
    m_bytesSent = 0;

    std::uint32_t size = 0;
    if (m_table.GetIfTable(nullptr, &size, false) == NotSupported) {
        m_boxes.show(QStringLiteral("Wiretach is not supported by this system."),
                     MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                     MessageBoxes::Icon::None);
        return;
    }
    if (size == 0)
        return;
    std::vector<std::uint8_t> buffer;
    try {
        buffer.resize(size);
    } catch (const std::bad_alloc&) {
        return; // a size no table can have: no table this time
    }
    std::uint32_t filled = size;
    if (m_table.GetIfTable(buffer.data(), &filled, false) != NoError)
        return;

    const std::uint64_t rows = size >= HeaderSize ? get32(buffer.data()) : 0;
    for (std::uint64_t i = 0; i < rows; ++i) {
        const std::uint64_t at = HeaderSize + i * RowSize;
        auto record = std::make_shared<CInterface>();
        // A row that does not fit the buffer yields an empty record, as a failing step would.
        if (at + RowSize <= buffer.size()) {
            const std::uint8_t* row = buffer.data() + at;
            const std::uint32_t descrLen = get32(row + DescrLenOffset);
            const QByteArray raw(reinterpret_cast<const char*>(row + DescrOffset), DescrSize);
            // Decode the whole field, then keep dwDescrLen characters (the NUL included).
            const QString descr = QString::fromLocal8Bit(raw).left(qsizetype(descrLen));
            try {
                record->setInterfaceDescription(descr);
            } catch (const WtError&) {
                // An empty description leaves the record without one.
            }
            const std::uint32_t in = get32(row + InOctetsOffset);
            const std::uint32_t out = get32(row + OutOctetsOffset);
            record->setOctetsReceived(in);
            record->setOctetsSent(out);
            m_bytesReceived += in;
            m_bytesSent += out;
        }
        m_interfaces->Add(record);
    }
}
