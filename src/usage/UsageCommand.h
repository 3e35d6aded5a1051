#pragma once

#include "app/CommandLine.h"
#include "usage/UsageReport.h"

#include <QByteArray>
#include <QCoreApplication>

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

    // dataDir: the folder of the history file; today: the local day the report ends on.
    static Outcome run(const Request& request, const QString& dataDir, QDate today);

    // The lines the request asks for, newest first.
    static QList<UsageTotal> lines(const Request& request, const UsageRows& rows, QDate today);
    // The report of the history as the window shows it: "All adapters" the network cards, days
    // never read not measured.
    static QList<UsageTotal> lines(const Request& request, const UsageHistory& history,
                                   QDate today);
    // The day's ISO date, or the month's (2026-12).
    static QString dateText(const Request& request, QDate date);
    // Amounts in FormatAmount's units, aligned in columns, under a title and a header line.
    static QString table(const Request& request, const QList<UsageTotal>& lines);
    // {"adapter": name or null, "unit": "bytes", "days"/"months": [{"date"/"month", "download",
    // "upload", "total"}, ...]}, amounts as integers.
    static QByteArray json(const Request& request, const QList<UsageTotal>& lines);
    // date (or month),download,upload,total: bytes as integers, lines ending in CRLF.
    static QByteArray csv(const Request& request, const QList<UsageTotal>& lines);

private:
    // The note for an adapter that moved nothing in the report's time: a misspelt name?
    static QString unknownAdapter(const QString& adapter, const QStringList& known);
};
