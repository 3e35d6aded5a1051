/*
 * Writes a finished program report as a table, JSON or CSV. print() picks the format and returns
 * bytes ready for output. The figures come from the report, while the usage lines supply only the
 * dates at its head, which CSV leaves out. Each format ends with the other users' bytes and the
 * bytes no program accounts for, so a reader can add the parts up to the whole.
 */
#include "usage/ProgramCommand.h"

#include "usage/UsageAmount.h"
#include "usage/UsageCommand.h"
#include "usage/UsageCsv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The first and the last of the lines' times; the lines come newest first.
std::pair<QString, QString> fromTo(const CommandLine::UsageRequest& request,
                                   const QList<UsageTotal>& lines, const QTimeZone& zone) {
    // last() and first() need a line to read; without one both texts are empty, and JSON then
    // carries empty strings for "from" and "to".
    if (lines.isEmpty())
        return {};
    return {UsageCommand::dateText(request, lines.last(), zone),
            UsageCommand::dateText(request, lines.first(), zone)};
}

QJsonObject bytes(qint64 download, qint64 upload) {
    return {{QStringLiteral("download"), download}, {QStringLiteral("upload"), upload}};
}

} // namespace

// Hours make the report sum the history's hour rows; days and months both sum its day rows,
// matched by day or by month.
ProgramReport::Span ProgramCommand::span(const Request& request) {
    switch (request.period) {
    case Request::Period::Hours:
        return ProgramReport::Span::Hours;
    case Request::Period::Months:
        return ProgramReport::Span::Months;
    // Days leaves the switch for the return below it, so the function has a result on every path.
    case Request::Period::Days:
        break;
    }
    return ProgramReport::Span::Days;
}

QByteArray ProgramCommand::print(const Request& request, const ProgramReport& report,
                                 const QList<UsageTotal>& lines, const QTimeZone& zone) {
    switch (request.format) {
    case Request::Format::Json:
        return json(request, report, lines, zone);
    case Request::Format::Csv:
        return csv(report);
    case Request::Format::Table:
        break;
    }
    // The table is converted to the system's local encoding for a terminal, while JSON and CSV are
    // UTF-8 whatever the locale.
    return table(request, report, lines, zone).toLocal8Bit();
}

QByteArray ProgramCommand::json(const Request& request, const ProgramReport& report,
                                const QList<UsageTotal>& lines, const QTimeZone& zone) {
    QJsonArray programs;
    // The array keeps the report's order, the largest total first.
    for (const ProgramReport::Program& p : report.programs())
        programs.append(QJsonObject{{QStringLiteral("name"), p.name},
                                    {QStringLiteral("executable"), p.executable},
                                    {QStringLiteral("download"), p.download},
                                    {QStringLiteral("upload"), p.upload},
                                    {QStringLiteral("total"), p.total()}});
    const auto [from, to] = fromTo(request, lines, zone);
    // An empty adapter name means all adapters and becomes null, so that a script can tell it from
    // an adapter's name.
    const QJsonObject out{
        {QStringLiteral("adapter"),
         request.adapter.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(request.adapter)},
        {QStringLiteral("from"), from},
        {QStringLiteral("to"), to},
        {QStringLiteral("unit"), QStringLiteral("bytes")},
        {QStringLiteral("download"), report.download()},
        {QStringLiteral("upload"), report.upload()},
        {QStringLiteral("programs"), programs},
        {QStringLiteral("other_users"), bytes(report.otherDownload(), report.otherUpload())},
        {QStringLiteral("not_attributed"), bytes(report.restDownload(), report.restUpload())}};
    return QJsonDocument(out).toJson(QJsonDocument::Indented);
}

QByteArray ProgramCommand::csv(const ProgramReport& report) {
    QString out = QStringLiteral("program,executable,download,upload,total\r\n");
    // Captures out by reference, so each call appends one row; the total is computed here from the
    // same two figures and cannot disagree with them.
    const auto line = [&out](const QString& name, const QString& exe, qint64 d, qint64 u) {
        out += QStringLiteral("%1,%2,%3,%4,%5\r\n")
                   .arg(UsageCsv::field(name), UsageCsv::field(exe))
                   .arg(d)
                   .arg(u)
                   .arg(d + u);
    };
    for (const ProgramReport::Program& p : report.programs())
        line(p.name, p.executable, p.download, p.upload);
    // The two rest rows have no executable, so that column stays empty. They are written even when
    // both figures are 0, which keeps the last two rows in fixed places.
    line(ProgramReport::otherUsersName(), {}, report.otherDownload(), report.otherUpload());
    line(ProgramReport::notAttributedName(), {}, report.restDownload(), report.restUpload());
    return out.toUtf8();
}

QString ProgramCommand::table(const Request& request, const ProgramReport& report,
                              const QList<UsageTotal>& lines, const QTimeZone& zone) {
    const QString who =
        request.adapter.isEmpty() ? tr("all adapters") : UsageCommand::printable(request.adapter);
    const auto [from, to] = fromTo(request, lines, zone);
    // A report of one day, month or hour has equal ends and names it once. The texts go in with a
    // single arg() call, so a "%2" inside an adapter's name is not taken for a placeholder.
    QString out = (from == to ? tr("Usage of %1 by program, %2:").arg(who, from)
                              : tr("Usage of %1 by program, %2 to %3:").arg(who, from, to)) +
                  QLatin1Char('\n');
    // The headings are the first row of the cells, so columns() lays them out together with the
    // figures; a new column needs a heading here and a cell in row.
    QList<QStringList> cells = {
        {tr("Program"), tr("Download"), tr("Upload"), tr("Total"), tr("Share")}};
    const auto row = [&](const QString& name, qint64 d, qint64 u) {
        cells.append({UsageCommand::printable(name), UsageAmount::text(d), UsageAmount::text(u),
                      UsageAmount::text(d + u), report.shareText(d + u)});
    };
    for (const ProgramReport::Program& p : report.programs())
        row(p.name, p.download, p.upload);
    // Added after the sorted programs, so these rows stay at the bottom however large they are.
    row(ProgramReport::otherUsersName(), report.otherDownload(), report.otherUpload());
    row(ProgramReport::notAttributedName(), report.restDownload(), report.restUpload());
    return out + UsageCommand::columns(cells);
}
