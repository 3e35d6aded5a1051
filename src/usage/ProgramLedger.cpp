/*
 * Holds program traffic in two stages: pending by adapter and program, then counted by day and by
 * hour. add() fills the first stage and settle() moves bytes to the second, within what the
 * adapter's counters allow. The day and hour cells carry the same bytes at two resolutions, so
 * they are taken separately and must not be summed together. A failed write returns its rows
 * through putBack().
 */
#include "usage/ProgramLedger.h"

#include "apps/AppsReading.h"

#include <algorithm>

void ProgramLedger::add(const AppsReading& reading) {
    if (reading.baseline || !reading.readable)
        return;
    const auto pend = [this](const QString& adapter, bool others, const QString& name,
                             const Traffic& t) {
        if (t.download <= 0 && t.upload <= 0)
            return;
        // Other users' traffic gets an empty name, which gathers it in one entry per adapter.
        Bytes& b = m_pending[{adapter, others, others ? QString() : name}];
        // One direction may be negative while the other is not; it counts as 0 and cannot reduce
        // what is already pending.
        b.first += std::max<qint64>(0, t.download);
        b.second += std::max<qint64>(0, t.upload);
    };
    for (auto a = reading.adapters.cbegin(); a != reading.adapters.cend(); ++a) {
        for (const ProgramTraffic& p : a->programs)
            pend(a.key(), false, p.name, p.bytes);
        pend(a.key(), true, QString(), a->otherUsers.bytes);
    }
}

void ProgramLedger::settle(const QString& adapter, QDate day, qint64 hourMs, qint64 download,
                           qint64 upload) {
    qint64 down = std::max<qint64>(0, download), up = std::max<qint64>(0, upload);
    // The adapter's entries are next to each other, in the order of their names.
    auto it = m_pending.lower_bound({adapter, false, QString()});
    // false sorts before true, so named programs draw on the adapter's bytes before the other
    // users do.
    while (it != m_pending.end() && std::get<0>(it->first) == adapter && (down > 0 || up > 0)) {
        // With 700 bytes pending and 500 moved by the adapter, 500 are counted and 200 wait for
        // the next settle().
        const qint64 d = std::min(down, it->second.first), u = std::min(up, it->second.second);
        down -= d;
        up -= u;
        for (auto* cells : {&m_days, &m_hours}) {
            Bytes& b = (*cells)[{cells == &m_days ? day.toJulianDay() : hourMs, it->first}];
            b.first += d;
            b.second += u;
        }
        it->second.first -= d;
        it->second.second -= u;
        // erase() returns the next entry; stepping from an erased one would be invalid.
        it = it->second == Bytes{0, 0} ? m_pending.erase(it) : std::next(it);
    }
}

void ProgramLedger::keepOnly(const QSet<QString>& adapters) {
    // Only pending bytes go; what was already counted for a vanished adapter is still written.
    std::erase_if(m_pending,
                  [&](const auto& e) { return !adapters.contains(std::get<0>(e.first)); });
}

ProgramUsageRows ProgramLedger::rows(const std::map<std::pair<qint64, Who>, Bytes>& cells,
                                     bool hours) {
    ProgramUsageRows out;
    out.reserve(qsizetype(cells.size()));
    for (const auto& [key, bytes] : cells) {
        ProgramUsageRow r;
        std::tie(r.adapter, r.otherUsers, r.program) = key.second;
        // Just one of hourMs and day is set, and putBack() tells the two kinds of row apart by the
        // null day.
        if (hours)
            r.hourMs = key.first;
        else
            r.day = QDate::fromJulianDay(key.first);
        r.download = bytes.first;
        r.upload = bytes.second;
        out.append(r);
    }
    return out;
}

ProgramUsageRows ProgramLedger::take() {
    ProgramUsageRows out = rows(m_days, false);
    m_days.clear();
    return out;
}

ProgramUsageRows ProgramLedger::takeHours() {
    ProgramUsageRows out = rows(m_hours, true);
    m_hours.clear();
    return out;
}

void ProgramLedger::putBack(const ProgramUsageRows& back) {
    for (const ProgramUsageRow& r : back) {
        const Who who{r.adapter, r.otherUsers, r.program};
        Bytes& b = r.day.isNull() ? m_hours[{r.hourMs, who}] : m_days[{r.day.toJulianDay(), who}];
        // Added rather than assigned, since the same cell may have counted new bytes after take().
        b.first += r.download;
        b.second += r.upload;
    }
}

ProgramUsageRows ProgramLedger::counted() const {
    return rows(m_days, false);
}

ProgramUsageRows ProgramLedger::countedHours() const {
    return rows(m_hours, true);
}

void ProgramLedger::clear() {
    m_pending.clear();
    m_days.clear();
    m_hours.clear();
}
