#include "usage/CounterCatchUp.h"

CounterCatchUp::Result CounterCatchUp::step(const CounterBaseline& last,
                                            const std::vector<AdapterCounters>* now,
                                            const QString& boot, qint64 nowMs, QDate day,
                                            bool sameBoot, bool afterClose) {
    Result r;
    if (!now) {
        r.next = last;
        return r;
    }
    r.next.boot = boot;
    r.next.readAtMs = nowMs;
    const bool first = last.isEmpty();
    const bool gap = !first && (afterClose || nowMs - last.readAtMs > GapMs);
    for (const AdapterCounters& a : *now) {
        const QString name = QString::fromStdString(a.name);
        // Two interfaces of one name in one read: the first is the one the tick reads too.
        if (r.next.adapters.contains(name))
            continue;
        r.next.adapters.insert(name, {a.index, a.download, a.upload, a.physical});
        if (first)
            continue;
        const auto before = last.adapters.constFind(name);
        // Same boot, same interface, counters that only grew: the difference. Otherwise the
        // counter started at 0 since the last read (a reboot, an interface made again or new):
        // all of it passed since.
        const bool continues = sameBoot && before != last.adapters.cend() &&
                               before->index == a.index && a.download >= before->download &&
                               a.upload >= before->upload;
        const auto download = qint64(continues ? a.download - before->download : a.download);
        const auto upload = qint64(continues ? a.upload - before->upload : a.upload);
        if (download <= 0 && upload <= 0)
            continue;
        r.rows.append({name, day, download, upload});
        if (gap)
            r.gaps.append({name, day, last.readAtMs, nowMs, download, upload});
    }
    return r;
}
