/*
 * Looks up one adapter by description in the helper's interface list and copies the first match;
 * an empty or unmatched description leaves the result as constructed.
 */
#include "net/TableCounterReader.h"

IfCounters TableCounterReader::read(const std::string& description) {
    const QString wanted = QString::fromStdString(description);
    IfCounters c;
    if (wanted.isEmpty())
        return c;
    for (const CInterfacePtr& rec : *m_helper.Interfaces()) {
        if (rec->InterfaceDescription() != wanted)
            continue;
        c.present = true;
        c.index = std::uint32_t(rec->InterfaceIndex());
        c.wide = rec->HasOctets64();
        // One flag picks the source for both directions, so the two never mix widths.
        c.inOctets = c.wide ? rec->OctetsReceived64() : quint64(rec->OctetsReceived());
        c.outOctets = c.wide ? rec->OctetsSent64() : quint64(rec->OctetsSent());
        c.speedBitsPerSecond = rec->LinkSpeed();
        break;
    }
    return c;
}
