#include "net/CIpHelper.h"

#include "net/IfTableRows.h"
#include "platform/MessageBoxes.h"
#include "platform/WtError.h"

#include <unordered_map>
#include <vector>

namespace {

// The field's text with its last byte kept as a character, as the record's setter drops it. The
// tables are in UTF-8 on every system (on Windows made from the Unicode table), whatever the
// code page; the NUL is added back by hand.
QString describe(const std::string& descr) {
    const bool nul = !descr.empty() && descr.back() == '\0';
    QString text = QString::fromUtf8(descr.data(), qsizetype(descr.size()) - (nul ? 1 : 0));
    if (nul)
        text += QChar(u'\0');
    return text;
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

    // Only the rows that the buffer holds, whatever the count field says.
    const std::uint32_t rows = IfTableRows::count(buffer.data(), buffer.size());
    for (std::uint32_t i = 0; i < rows; ++i) {
        const IfTableRows::Row row = IfTableRows::row(buffer.data(), i);
        auto record = std::make_shared<CInterface>();
        try {
            record->setInterfaceDescription(describe(row.descr));
        } catch (const WtError&) {
            // An empty description leaves the record without one.
        }
        record->setOctetsReceived(row.inOctets);
        record->setOctetsSent(row.outOctets);
        record->setInterfaceIndex(qint32(row.index));
        record->setLinkSpeed(row.speed);
        // What the options dialog needs to choose a link that carries traffic on a first run.
        record->setInterfaceType(qint32(row.type));
        record->setOperationalStatus(qint32(row.operStatus));
        m_bytesReceived += row.inOctets;
        m_bytesSent += row.outOctets;
        m_interfaces->Add(record);
    }
    addOctets64();
}

void CIpHelper::addOctets64() {
    std::vector<IfRow64> rows64;
    if (!m_table.GetIfTable64(rows64))
        return;
    std::unordered_map<std::uint32_t, const IfRow64*> byIndex;
    for (const IfRow64& r : rows64)
        byIndex.emplace(r.index, &r);
    for (const CInterfacePtr& rec : *m_interfaces) {
        const auto it = byIndex.find(std::uint32_t(rec->InterfaceIndex()));
        if (it == byIndex.end())
            continue;
        const IfRow64& r = *it->second;
        rec->setHasOctets64(true);
        rec->setOctetsReceived64(r.inOctets);
        rec->setOctetsSent64(r.outOctets);
        if (r.speedBitsPerSecond != 0)
            rec->setLinkSpeed(r.speedBitsPerSecond);
    }
}
