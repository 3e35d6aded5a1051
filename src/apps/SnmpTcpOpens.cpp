/*
 * Finds both counters by their column names, so their position in the line does not matter, and
 * writes opened only on success.
 */
#include "apps/SnmpTcpOpens.h"

#include <QList>

bool SnmpTcpOpens::parse(const QByteArray& snmp, std::uint64_t& opened) {
    QList<QByteArray> names;
    for (const QByteArray& line : snmp.split('\n')) {
        if (!line.startsWith("Tcp:"))
            continue;
        // simplified() leaves single spaces, so no empty field shifts the numbers against their
        // names.
        const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
        if (names.isEmpty()) {
            names = fields;
            continue;
        }
        // Equal lengths keep the indexes found in names valid for fields.
        if (fields.size() != names.size())
            return false;
        const qsizetype active = names.indexOf("ActiveOpens");
        const qsizetype passive = names.indexOf("PassiveOpens");
        if (active < 0 || passive < 0)
            return false;
        bool ok1 = false, ok2 = false;
        const std::uint64_t a = fields[active].toULongLong(&ok1);
        const std::uint64_t p = fields[passive].toULongLong(&ok2);
        if (!ok1 || !ok2)
            return false;
        opened = a + p; // wraps like the counters themselves: only a change is looked at
        return true;
    }
    return false;
}
