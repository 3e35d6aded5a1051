#include "usage/UsageCsv.h"

#include <algorithm>

// A name that a spreadsheet would take for a formula (an adapter can be renamed to anything)
// gets a leading apostrophe, so that opening the file never runs it.
QString UsageCsv::field(const QString& name) {
    const QString text = UsageCsv::defused(name);
    const bool plain = !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
                       !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
                       text.trimmed() == text;
    if (plain)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString UsageCsv::defused(const QString& name) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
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
