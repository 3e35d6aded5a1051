#include "apps/AppsTally.h"

#include <algorithm>

AppsTally::Row& AppsTally::row(Kind kind, const QString& name) {
    // The other users' row under a key no executable can have.
    const QString key = kind == Kind::OtherUsers ? QStringLiteral("/") : name;
    auto it = m_index.find(key);
    if (it == m_index.end()) {
        it = m_index.insert(key, m_rows.size());
        m_rows.append({kind, name, 0, 0, {}, 0, 0});
    }
    return m_rows[*it];
}

void AppsTally::count(Row& row, const ProgramTraffic& traffic, double seconds) {
    const Traffic& bytes = traffic.bytes;
    row.connections = traffic.connections;
    row.uncounted = traffic.uncounted;
    row.total += bytes;
    row.downloadRate = seconds > 0 ? double(bytes.download) / seconds : 0;
    row.uploadRate = seconds > 0 ? double(bytes.upload) / seconds : 0;
}

void AppsTally::add(const AppsSample& sample, double seconds) {
    m_adapterName = sample.adapter;
    m_readable = sample.readable;
    if (sample.baseline)
        return;
    m_adapter += sample.adapterGrowth;
    // A row that moved nothing in this read shows a rate of 0 and no connections.
    for (Row& r : m_rows) {
        r.downloadRate = r.uploadRate = 0;
        r.connections = r.uncounted = 0;
    }
    for (const ProgramTraffic& p : sample.programs)
        count(row(Kind::Program, p.name), p, seconds);
    if (sample.otherUsers.connections > 0)
        count(row(Kind::OtherUsers, {}), sample.otherUsers, seconds);
    count(m_notAttributed, {{}, sample.notAttributed, 0, 0}, seconds);
}

bool AppsTally::bytesWithheld() const {
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [](const Row& r) { return r.uncounted > 0; });
}

Traffic AppsTally::notAttributedTotal() const {
    // From the totals, not the sum of the reads': a read whose rows exceed the adapter's growth
    // (the counters and the sockets are read a moment apart) is made up by the next.
    Traffic rows;
    for (const Row& r : m_rows)
        rows += r.total;
    return {std::max<qint64>(0, m_adapter.download - rows.download),
            std::max<qint64>(0, m_adapter.upload - rows.upload)};
}

QList<AppsTally::Row> AppsTally::rows(Order order) const {
    QList<Row> out = m_rows;
    std::stable_sort(out.begin(), out.end(), [order](const Row& a, const Row& b) {
        const double ka = order == Order::Rate ? a.rate() : double(a.total.total());
        const double kb = order == Order::Rate ? b.rate() : double(b.total.total());
        if (ka != kb)
            return ka > kb;
        if (order == Order::Rate && a.total.total() != b.total.total())
            return a.total.total() > b.total.total();
        // Where the bytes are withheld, the connections are what tells the programs apart.
        if (a.connections != b.connections)
            return a.connections > b.connections;
        return a.name < b.name;
    });
    Row rest = m_notAttributed;
    rest.total = notAttributedTotal();
    out.append(rest);
    return out;
}
