/*
 * Takes one snapshot of the system's interface table and turns each row into an adapter entry, its
 * description converted by WinIfCounterReader so that it equals the name that reader searches for.
 */
#include "net/WinAdapterCounters.h"

#include "net/WinIfCounterReader.h"
#include "net/WinIphlp.h"

bool WinAdapterCounters::readAll(std::vector<AdapterCounters>& rows) {
    rows.clear();
    PMIB_IF_TABLE2 table = nullptr;
    if (::GetIfTable2(&table) != NO_ERROR || !table)
        return false;
    rows.reserve(table->NumEntries);
    for (ULONG i = 0; i < table->NumEntries; ++i) {
        const MIB_IF_ROW2& r = table->Table[i];
        rows.push_back({WinIfCounterReader::description(r.Description), r.InterfaceIndex,
                        r.InOctets, r.OutOctets,
                        r.InterfaceAndOperStatusFlags.HardwareInterface != FALSE});
    }
    ::FreeMibTable(table);
    return true;
}
