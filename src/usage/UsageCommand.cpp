/*
 * Turns a usage request into the bytes and messages that a command prints. A run reads the history
 * file from the earliest day that either the report or this month's forecast needs, sums it into
 * lines, and hands these to one writer: the program report, JSON, CSV or the table. The last three
 * take the time of a line from dateText(), so an hour, month or day reads alike in each. A failed
 * read ends the run with exit code 1, while a missing file or an adapter without usage only adds a
 * note.
 */
#include "usage/UsageCommand.h"

#include "usage/ProgramCommand.h"
#include "usage/SqliteUsageReader.h"
#include "usage/UsageAmount.h"
#include "usage/UsageCsv.h"
#include "usage/UsageForecast.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

bool monthly(const UsageCommand::Request& request) {
    return request.period == UsageCommand::Request::Period::Months;
}

bool hourly(const UsageCommand::Request& request) {
    return request.period == UsageCommand::Request::Period::Hours;
}

// The word for a line's time: its column in CSV and its key in JSON.
QString periodKey(const UsageCommand::Request& request) {
    return hourly(request)    ? QStringLiteral("hour")
           : monthly(request) ? QStringLiteral("month")
                              : QStringLiteral("date");
}

} // namespace

// The name is defused first, then each unprintable character becomes one question mark: =a, a line
// break and b come out as '=a?b on a single line.
QString UsageCommand::printable(const QString& name) {
    QString text = UsageCsv::defused(name);
    for (QChar& c : text)
        if (!c.isPrint())
            c = QLatin1Char('?');
    return text;
}

QString UsageCommand::unknownAdapter(const QString& adapter, const QStringList& known) {
    if (known.isEmpty())
        return tr("The history has no usage of %1 in this time.").arg(printable(adapter)) +
               QLatin1Char('\n');
    // These names come from the stored history, so they are cleaned just like the one in the
    // request.
    QStringList names;
    for (const QString& name : known)
        names.append(printable(name));
    // Both texts go in through one arg() call, which fills the markers in a single pass, so an
    // adapter called %2 is printed as it stands. With two chained calls the second would replace
    // the marker inside the first name.
    return tr("The history has no usage of %1 in this time; it has usage of %2.")
               .arg(printable(adapter), names.join(QStringLiteral(", "))) +
           QLatin1Char('\n');
}

// Tells only months from the rest, so an hourly request belongs in the overload that takes the
// history. The 0 stands for the period that is not asked for.
QList<UsageTotal> UsageCommand::lines(const Request& request, const UsageRows& rows, QDate today) {
    if (monthly(request))
        return UsageReport(rows, request.adapter, today, 0, request.count).months();
    return UsageReport(rows, request.adapter, today, request.count, 0).days();
}

QList<UsageTotal> UsageCommand::lines(const Request& request, const UsageHistory& history,
                                      const QDateTime& now) {
    // The day is taken in the time zone that now carries, the same one that places the hours
    // below.
    const QDate today = now.date();
    if (hourly(request))
        return UsageReport::hours(history, request.adapter, now.toMSecsSinceEpoch(), request.count,
                                  now.timeZone());
    if (monthly(request))
        return UsageReport(history, request.adapter, today, 0, request.count).months();
    return UsageReport(history, request.adapter, today, request.count, 0).days();
}

QString UsageCommand::dateText(const Request& request, const UsageTotal& line,
                               const QTimeZone& zone) {
    // An hour is known by its start in milliseconds and needs the zone to become a local time;
    // days and months carry a date and ignore the zone.
    if (hourly(request))
        return UsageHour::local(line.startMs, zone).toString(Qt::ISODate);
    return line.date.toString(monthly(request) ? QStringLiteral("yyyy-MM")
                                               : QStringLiteral("yyyy-MM-dd"));
}

QJsonValue UsageCommand::forecastJson(const UsageHistory& history, const QString& adapter,
                                      const QDateTime& now) {
    // The forecast covers the calendar month holding now, whatever period the report shows. The
    // end is exclusive: for 10 December it runs from 1 December up to, not including, 1 January.
    const QDate month(now.date().year(), now.date().month(), 1);
    const std::optional<UsageForecast> f =
        UsageForecast::of(history, adapter, month, month.addMonths(1), now);
    if (!f)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("month"), month.toString(QStringLiteral("yyyy-MM"))},
                       {QStringLiteral("download"), f->download},
                       {QStringLiteral("upload"), f->upload},
                       {QStringLiteral("total"), f->total()},
                       {QStringLiteral("days_measured"), f->daysMeasured}};
}

QString UsageCommand::table(const Request& request, const QList<UsageTotal>& lines,
                            const QTimeZone& zone) {
    const QString who = request.adapter.isEmpty() ? tr("all adapters") : printable(request.adapter);
    const QString title = hourly(request) ? tr("Usage of %1 by hour, newest first:").arg(who)
                          : monthly(request)
                              ? tr("Usage of %1 by calendar month, newest first:").arg(who)
                              : tr("Usage of %1 by day, newest first:").arg(who);
    // The headings are an ordinary first row, so columns() counts their widths along with the
    // amounts.
    QList<QStringList> cells = {{hourly(request)    ? tr("Hour")
                                 : monthly(request) ? tr("Month")
                                                    : tr("Day"),
                                 tr("Download"), tr("Upload"), tr("Total")}};
    // A day the meter never read is no zero.
    const QString unknown = QStringLiteral("-");
    for (const UsageTotal& l : lines)
        cells.append({dateText(request, l, zone),
                      l.measured ? UsageAmount::text(l.download) : unknown,
                      l.measured ? UsageAmount::text(l.upload) : unknown,
                      l.measured ? UsageAmount::text(l.total()) : unknown});
    // The title stays outside the cells; inside, its length would widen the first column.
    return title + QLatin1Char('\n') + columns(cells);
}

QString UsageCommand::columns(const QList<QStringList>& cells) {
    QList<qsizetype> widths;
    for (const QStringList& row : cells)
        for (qsizetype c = 0; c < row.size(); ++c) {
            // The list of widths grows when a row reaches a column not met before, so rows may
            // differ in length.
            if (c == widths.size())
                widths.append(0);
            // Each column ends up as wide as its longest cell: Day (3) above 2026-12-10 (10) gives
            // 10, and the heading is padded with seven spaces.
            widths[c] = std::max(widths[c], row[c].size());
        }
    QString out;
    for (const QStringList& row : cells) {
        // The first column on the left, the amounts right-aligned so that their units line up.
        QString line = row.value(0).leftJustified(widths.value(0));
        for (qsizetype c = 1; c < row.size(); ++c)
            line += QStringLiteral("  ") + row[c].rightJustified(widths[c]);
        out += line + QLatin1Char('\n');
    }
    return out;
}

QByteArray UsageCommand::json(const Request& request, const QList<UsageTotal>& lines,
                              const QJsonValue& forecast, const QTimeZone& zone) {
    const QString dateKey = periodKey(request);
    QJsonArray entries;
    // null for a day the meter never read.
    const auto bytes = [](const UsageTotal& l, qint64 value) {
        return l.measured ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
    };
    for (const UsageTotal& l : lines)
        entries.append(QJsonObject{{dateKey, dateText(request, l, zone)},
                                   {QStringLiteral("download"), bytes(l, l.download)},
                                   {QStringLiteral("upload"), bytes(l, l.upload)},
                                   {QStringLiteral("total"), bytes(l, l.total())}});
    // QJsonObject sorts its keys, so the output does not follow the order written here. An
    // undefined forecast is turned into null because inserting an undefined value would drop the
    // key. The list is named by adding an s to the period's key, hour giving hours, except that
    // date becomes days.
    const QJsonObject report{
        {QStringLiteral("adapter"),
         request.adapter.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(request.adapter)},
        {QStringLiteral("unit"), QStringLiteral("bytes")},
        {QStringLiteral("forecast"),
         forecast.isUndefined() ? QJsonValue(QJsonValue::Null) : forecast},
        {periodKey(request) == QLatin1String("date") ? QStringLiteral("days")
                                                     : periodKey(request) + QLatin1Char('s'),
         entries}};
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

QByteArray UsageCommand::csv(const Request& request, const QList<UsageTotal>& lines,
                             const QTimeZone& zone) {
    // No field needs quoting, as a line holds just a time and integers, none with a comma.
    QString out = periodKey(request) + QStringLiteral(",download,upload,total\r\n");
    // Empty fields for a day the meter never read.
    for (const UsageTotal& l : lines)
        out += l.measured ? QStringLiteral("%1,%2,%3,%4\r\n")
                                .arg(dateText(request, l, zone))
                                .arg(l.download)
                                .arg(l.upload)
                                .arg(l.total())
                          : QStringLiteral("%1,,,\r\n").arg(dateText(request, l, zone));
    return out.toUtf8();
}

UsageCommand::Outcome UsageCommand::run(const Request& request, const QString& dataDir,
                                        const QDateTime& now, DesktopEntrySource* names) {
    const QDate today = now.date();
    // Exactly the report's time (the hours' days; this month's for the forecast): an adapter
    // missing from it is told below.
    const QDate month(today.year(), today.month(), 1);
    // The current day or month is itself a line, hence 1 - count: seven days on 2026-12-10 start
    // at 2026-12-04, three months at 2026-10-01. Months are counted from the first, where
    // addMonths() never has to shorten a 31st.
    const QDate shown = hourly(request)    ? today.addDays(-2)
                        : monthly(request) ? month.addMonths(1 - request.count)
                                           : today.addDays(1 - request.count);
    UsageHistory history;
    // Whichever start is earlier wins: seven days on 10 December still read from the 1st for the
    // forecast, while on 3 December they reach back to 27 November.
    const SqliteUsageReader::Result read =
        SqliteUsageReader(dataDir).read(std::min(shown, month), history);
    UsageRows rows;
    // Drops the days read for the forecast alone. Otherwise an adapter last used on 2 December
    // would count as known in a report that starts on the 4th, and its note would be missing. The
    // report itself is summed from the full history.
    for (const UsageRow& r : std::as_const(history.rows))
        if (r.day >= shown)
            rows.append(r);
    Outcome outcome;
    // Output stays empty here, so a script never gets a partial report together with exit code 1.
    if (read.status == SqliteUsageReader::Status::Failed)
        return {1, {}, read.message + QLatin1Char('\n')};
    // Nothing recorded yet reads as no traffic, as in the window, with a note beside it.
    if (read.status == SqliteUsageReader::Status::NoFile)
        outcome.err = read.message + QLatin1Char('\n');
    else if (!request.adapter.isEmpty() && !UsageReport::adapters(rows).contains(request.adapter))
        outcome.err = unknownAdapter(request.adapter, UsageReport::adapters(rows));
    const QList<UsageTotal> report = lines(request, history, now);
    const QTimeZone zone = now.timeZone();
    // The program report goes its own way before the switch, so print() gets the whole request,
    // and no forecast is worked out for it.
    if (request.programs) {
        const ProgramReport programs(history, request.adapter, report,
                                     ProgramCommand::span(request), names);
        outcome.out = ProgramCommand::print(request, programs, report, zone);
        return outcome;
    }
    switch (request.format) {
    case Request::Format::Json:
        outcome.out = json(request, report, forecastJson(history, request.adapter, now), zone);
        break;
    case Request::Format::Csv:
        outcome.out = csv(request, report, zone);
        break;
    case Request::Format::Table:
        // The table is meant for a terminal and uses the local encoding, whereas JSON and CSV are
        // UTF-8 everywhere.
        outcome.out = table(request, report, zone).toLocal8Bit();
        break;
    }
    return outcome;
}
