/*
 * Writes usage rows as CSV text, either one line per row or each row split among its programs.
 * Both tables sort a copy of the rows by day and then adapter, so the second follows the order of
 * the first. Names pass through field(), which defuses them and then quotes them where needed;
 * dates, numbers and the fixed kind words go in as they are.
 */
#include "usage/UsageCsv.h"

#include <algorithm>

// A name that a spreadsheet would take for a formula (an adapter can be renamed to anything)
// gets a leading apostrophe, so that opening the file never runs it.
QString UsageCsv::field(const QString& name) {
    // Defusing comes before quoting, so the apostrophe lands inside the quotes: =a,b becomes
    // "'=a,b".
    const QString text = UsageCsv::defused(name);
    const bool plain = !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
                       !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
                       text.trimmed() == text;
    if (plain)
        return text;
    QString quoted = text;
    // A quote inside a quoted field is doubled, so a"b is written as "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString UsageCsv::defused(const QString& name) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Only the first character counts: -b gets an apostrophe, a-b does not. The empty test must
    // come first, since front() needs a character.
    if (!name.isEmpty() && formulaStarts.contains(name.front()))
        return QLatin1Char('\'') + name;
    return name;
}

QString UsageCsv::text(const UsageRows& rows) {
    UsageRows sorted = rows;
    std::sort(sorted.begin(), sorted.end(), [](const UsageRow& a, const UsageRow& b) {
        return a.day != b.day ? a.day < b.day : a.adapter < b.adapter;
    });
    QString out = header() + QStringLiteral("\r\n");
    for (const UsageRow& r : sorted)
        out += r.day.toString(Qt::ISODate) + QLatin1Char(',') + field(r.adapter) +
               QLatin1Char(',') + QString::number(r.download) + QLatin1Char(',') +
               QString::number(r.upload) + QLatin1Char(',') +
               QString::number(r.download + r.upload) + QStringLiteral("\r\n");
    return out;
}

QString UsageCsv::programs(const UsageRows& rows, const ProgramUsageRows& programs) {
    UsageRows sorted = rows;
    std::sort(sorted.begin(), sorted.end(), [](const UsageRow& a, const UsageRow& b) {
        return a.day != b.day ? a.day < b.day : a.adapter < b.adapter;
    });
    QString out =
        QStringLiteral("date,adapter,program,kind,download_bytes,upload_bytes,total_bytes\r\n");
    const auto line = [&out](const UsageRow& day, const QString& program, const char* kind,
                             qint64 down, qint64 up) {
        out += day.day.toString(Qt::ISODate) + QLatin1Char(',') + field(day.adapter) +
               QLatin1Char(',') + field(program) + QLatin1Char(',') + QLatin1String(kind) +
               QLatin1Char(',') + QString::number(down) + QLatin1Char(',') + QString::number(up) +
               QLatin1Char(',') + QString::number(down + up) + QStringLiteral("\r\n");
    };
    // The days lead, so a program row without a matching day and adapter is not written.
    for (const UsageRow& day : sorted) {
        qint64 down = day.download, up = day.upload;
        ProgramUsageRows own;
        for (const ProgramUsageRow& p : programs)
            if (p.day == day.day && p.adapter == day.adapter)
                own.append(p);
        // The other users' row after the programs, as in the window.
        std::stable_sort(
            own.begin(), own.end(), [](const ProgramUsageRow& a, const ProgramUsageRow& b) {
                // False sorts before true, which puts named programs first, by name.
                return a.otherUsers != b.otherUsers ? !a.otherUsers : a.program < b.program;
            });
        for (const ProgramUsageRow& p : own) {
            // Never more than the day's own figure, which the stored rows never exceed.
            const qint64 d = std::min(p.download, down), u = std::min(p.upload, up);
            // The name is left empty for other users; the kind column tells that line apart.
            line(day, p.otherUsers ? QString() : p.program,
                 p.otherUsers ? "other_users" : "program", d, u);
            // What remains caps the next program and ends as the unattributed rest: of 100 bytes,
            // programs with 60 and 30 leave 10.
            down -= d;
            up -= u;
        }
        // Written even when both amounts are 0, so each day closes with this line.
        line(day, QString(), "not_attributed", down, up);
    }
    return out;
}
