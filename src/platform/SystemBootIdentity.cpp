/*
 * Names the current boot as text and tells whether two such texts mean the same boot. Compare them
 * with same(), not as strings, since on Windows two reads of one boot may differ.
 */
#include "platform/SystemBootIdentity.h"

#include <QDateTime>
#include <QFile>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

QString SystemBootIdentity::current() const {
#ifdef _WIN32
    const qint64 boot = QDateTime::currentMSecsSinceEpoch() - qint64(::GetTickCount64());
    return QString::number(boot);
#else
    QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).trimmed();
#endif
}

bool SystemBootIdentity::same(const QString& a, const QString& b) const {
#ifdef _WIN32
    // The boot's moment drifts with the wall clock's corrections between two reads.
    bool okA = false, okB = false;
    const qint64 ta = a.toLongLong(&okA), tb = b.toLongLong(&okB);
    // 1000000 and 1004000 match, 1006000 does not; text that is no number never matches.
    return okA && okB && std::llabs(ta - tb) <= 5000;
#else
    // An unreadable id is empty and matches nothing, not even another empty one.
    return !a.isEmpty() && a == b;
#endif
}
