#pragma once

#include "app/CommandLine.h"
#include "usage/ProgramReport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTimeZone>

// `wiretach2 --usage --programs`: what each program used in the report's time, summed over it,
// as a table, JSON or CSV. The programs, the other users' programs and the rest add up to
// `--usage` over the same time and adapter.
class ProgramCommand {
    Q_DECLARE_TR_FUNCTIONS(ProgramCommand)

public:
    using Request = CommandLine::UsageRequest;

    // lines: the `--usage` report of the same request, newest first.
    static QByteArray print(const Request& request, const ProgramReport& report,
                            const QList<UsageTotal>& lines, const QTimeZone& zone);
    // {"adapter": name or null, "from", "to", "unit": "bytes", "download", "upload",
    // "programs": [{"name", "executable", "download", "upload", "total"}], "other_users":
    // {"download", "upload"}, "not_attributed": {"download", "upload"}}, bytes as integers.
    static QByteArray json(const Request& request, const ProgramReport& report,
                           const QList<UsageTotal>& lines, const QTimeZone& zone);
    // program,executable,download,upload,total: the programs, then the two rest rows, CRLF.
    static QByteArray csv(const ProgramReport& report);
    static QString table(const Request& request, const ProgramReport& report,
                         const QList<UsageTotal>& lines, const QTimeZone& zone);
    static ProgramReport::Span span(const Request& request);
};
