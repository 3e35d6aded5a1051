#pragma once

#include "app/CommandLine.h"
#include "usage/UsageReport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonValue>
#include <QTimeZone>

class DesktopEntrySource;

// `wiretach2 --usage`: the history read from the store's file without disturbing a running
// meter, as the Usage window sums it, printed as a table, JSON or CSV, newest first.
class UsageCommand {
    Q_DECLARE_TR_FUNCTIONS(UsageCommand)

public:
    using Request = CommandLine::UsageRequest;
    struct Outcome {
        int exitCode = 0; // 0 printed, 1 the file could not be read
        QByteArray out;   // for standard output
        QString err;      // for standard error: a note, or why nothing was printed
    };

    // dataDir: the folder of the history file; now: the local time the report ends at.
    // names: the desktop's names for the programs, in the report by program.
    static Outcome run(const Request& request, const QString& dataDir, const QDateTime& now,
                       DesktopEntrySource* names = nullptr);

    // The lines the request asks for, newest first.
    static QList<UsageTotal> lines(const Request& request, const UsageRows& rows, QDate today);
    // The report of the history as the window shows it: "All adapters" the network cards, days
    // never read not measured.
    static QList<UsageTotal> lines(const Request& request, const UsageHistory& history,
                                   const QDateTime& now);
    // The day's ISO date, the month's (2026-12), or the hour's local start with its offset
    // from UTC (2026-10-25T02:00:00+01:00), which tells the two hours of a clock set back apart.
    static QString dateText(const Request& request, const UsageTotal& line, const QTimeZone& zone);
    // This calendar month at the pace of its days measured, or null: {"month", "download",
    // "upload", "total", "days_measured"}.
    static QJsonValue forecastJson(const UsageHistory& history, const QString& adapter,
                                   const QDateTime& now);
    // Amounts in FormatAmount's units, aligned in columns, under a title and a header line.
    static QString table(const Request& request, const QList<UsageTotal>& lines,
                         const QTimeZone& zone = QTimeZone::systemTimeZone());
    // {"adapter": name or null, "unit": "bytes", "days"/"months"/"hours": [{"date"/"month"/
    // "hour", "download", "upload", "total"}, ...], "forecast": {...} or null}, amounts as
    // integers.
    static QByteArray json(const Request& request, const QList<UsageTotal>& lines,
                           const QJsonValue& forecast = QJsonValue(),
                           const QTimeZone& zone = QTimeZone::systemTimeZone());
    // date (or month),download,upload,total: bytes as integers, lines ending in CRLF.
    static QByteArray csv(const Request& request, const QList<UsageTotal>& lines,
                          const QTimeZone& zone = QTimeZone::systemTimeZone());

    // Rows of cells as columns: the first left-aligned, the others right-aligned, two spaces
    // apart, each line ending in a line break.
    static QString columns(const QList<QStringList>& cells);
    // A name as a terminal should show it: no control characters, which could move the cursor
    // or change colours, and no leading formula character for a spreadsheet it is pasted into.
    static QString printable(const QString& name);

private:
    // The note for an adapter that moved nothing in the report's time: a misspelt name?
    static QString unknownAdapter(const QString& adapter, const QStringList& known);
};
