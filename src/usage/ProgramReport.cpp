/*
 * Splits the usage lines' total among programs, other users and a remainder, all within the
 * constructor. The lines fix both the total and the periods that count; the history's rows in
 * those periods are then summed by executable, sorted and cut to fit. Other users are capped
 * before the programs, because each program's limit is what they leave.
 */
#include "usage/ProgramReport.h"

#include "apps/DesktopEntrySource.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>

ProgramReport::ProgramReport(const UsageHistory& history, const QString& adapter,
                             const QList<UsageTotal>& lines, Span span, DesktopEntrySource* names) {
    QSet<qint64> keys; // the lines' days (Julian), months (their first day) or hours
    for (const UsageTotal& l : lines) {
        // A line that was not measured adds no key either, so program rows of its period are left
        // out along with its bytes.
        if (!l.measured)
            continue;
        m_download += l.download;
        m_upload += l.upload;
        keys.insert(span == Span::Hours ? l.startMs : l.date.toJulianDay());
    }
    const auto counts = [&](const ProgramUsageRow& r) {
        // Without a named adapter, rows of virtual adapters are skipped; with one, only its own
        // rows count, even if it is virtual.
        if (adapter.isEmpty() ? history.virtualAdapters.contains(r.adapter) : r.adapter != adapter)
            return false;
        switch (span) {
        case Span::Hours:
            return keys.contains(r.hourMs);
        case Span::Months:
            // A row of 17 March is looked up as 1 March, the date that stands for the month.
            return keys.contains(QDate(r.day.year(), r.day.month(), 1).toJulianDay());
        case Span::Days:
            break;
        }
        return keys.contains(r.day.toJulianDay());
    };
    QHash<QString, std::pair<qint64, qint64>> used;
    for (const ProgramUsageRow& r :
         span == Span::Hours ? history.programHours : history.programDays) {
        if (!counts(r))
            continue;
        auto& sums = r.otherUsers ? m_other : used[r.program];
        sums.first += r.download;
        sums.second += r.upload;
    }
    // Stored rows never exceed their adapter's bytes; a file edited by hand might.
    m_other = {std::min(m_other.first, m_download), std::min(m_other.second, m_upload)};
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        // The executable serves as the name until a desktop entry supplies a better one; names may
        // be null.
        Program p{it.key(), it.key(), it.value().first, it.value().second};
        if (names)
            if (const std::optional<DesktopEntry> entry = names->find(p.executable))
                p.name = entry->name;
        m_programs.append(p);
    }
    // The hash has no fixed order, so equal totals are sorted by executable to keep the output
    // stable.
    std::sort(m_programs.begin(), m_programs.end(), [](const Program& a, const Program& b) {
        return a.total() != b.total() ? a.total() > b.total() : a.executable < b.executable;
    });
    for (Program& p : m_programs) {
        // Larger programs claim first: of 100 bytes with 10 for others, programs of 70 and 40 get
        // 70 and 20.
        p.download = std::min(p.download, m_download - m_other.first - m_attributed.first);
        p.upload = std::min(p.upload, m_upload - m_other.second - m_attributed.second);
        m_attributed.first += p.download;
        m_attributed.second += p.upload;
    }
}

QString ProgramReport::shareText(qint64 bytes) const {
    // Without any traffic there is no share to compute, and the division would be by zero.
    if (total() <= 0)
        return QStringLiteral("-");
    return QLocale().toString(100.0 * double(bytes) / double(total()), 'f', 1) +
           QStringLiteral(" %");
}
