#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. The meter takes no arguments of its own; --help and
// --version answer without a display, and Qt's own options (-platform, -display, ...) pass.
struct CommandLine {
    enum class Action {
        Run,   // start the meter
        Print, // print text to standard output and end with 0
        Fail,  // print text to standard error and end with 2
        Usage, // print the usage history as `usage` asks and end
        Top    // print what each program moved over `top.seconds` and end
    };
    // The usage history report: the last `count` days or calendar months, today's included.
    struct UsageRequest {
        enum class Period { Days, Months, Hours };
        enum class Format { Table, Json, Csv };
        static constexpr int DefaultDays = 31; // the Usage window's
        static constexpr int MostDays = 3660;
        static constexpr int MostMonths = 120;
        static constexpr int MostHours = 48; // as long as the history keeps hours
        Period period = Period::Days;
        int count = DefaultDays;
        QString adapter; // empty: all adapters
        Format format = Format::Table;
        // What each program used of it instead (this day unless a span is given).
        bool programs = false;
    };
    // Which programs move an adapter's bytes, measured over some seconds.
    struct TopRequest {
        static constexpr int DefaultSeconds = 5;
        static constexpr int MostSeconds = 3600;
        int seconds = DefaultSeconds;
        QString adapter; // empty: the stored adapter, or the one Automatic follows
        bool json = false;
    };
    Action action = Action::Run;
    QString text;
    UsageRequest usage;
    TopRequest top;

    // args: the whole command line, the program's name first.
    static CommandLine parse(const QStringList& args);
};
