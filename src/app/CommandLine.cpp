/*
 * Turns the argument list into one CommandLine value that tells the caller what to do: run, print
 * text, fail, report usage or measure programs. Nothing here prints or exits; help, version and
 * error texts travel back in the result. The parser first learns every option, its own and Qt's,
 * then reads the words, and the result is picked in a fixed order: help, version, stray arguments,
 * clashing modes, then the chosen mode. The two mode functions check the values of their options,
 * and the first problem found ends the parse with a Fail result.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace {

// The options QApplication takes for itself; they must not read as unknown here.
const char* const kQtValueOptions[] = {"platform",        "platformpluginpath",
                                       "platformtheme",   "plugin",
                                       "qwindowgeometry", "qwindowicon",
                                       "qwindowtitle",    "display",
                                       "geometry",        "style",
                                       "stylesheet",      "session",
                                       "qmljsdebugger"};
// These take no value. Declared with one, each would swallow the word after it, so "-reverse
// --usage" would lose --usage.
const char* const kQtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

QString version() {
    return QStringLiteral("%1.%2.%3")
        .arg(WT_VERSION_MAJOR)
        .arg(WT_VERSION_MINOR)
        .arg(WT_VERSION_PATCH);
}

// Starts from a fresh CommandLine, so nothing of a half-filled request reaches the caller along
// with the error. The text already ends in a line break and can be written as it is.
CommandLine failure(const QString& problem) {
    CommandLine c;
    c.action = CommandLine::Action::Fail;
    c.text = QStringLiteral("wiretach2: %1\nTry 'wiretach2 --help'.\n").arg(problem);
    return c;
}

// A whole number from 1 to most, else 0.
int count(const QString& text, int most) {
    // Zero can mark a refusal because no accepted count is below 1. With most = 48, "48" gives 48,
    // while "0", "-3", "49", "5x", an empty word and a number too large for an int all give 0.
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 1 && n <= most ? n : 0;
}

// --usage and the options that shape its report.
struct UsageOptions {
    using UsageRequest = CommandLine::UsageRequest;
    QCommandLineOption usage{
        QStringLiteral("usage"),
        QStringLiteral("Print the usage history and end, with no display needed, also while the "
                       "meter runs. What the meter counted since it last wrote the history (at "
                       "most a minute) is not in it yet.")};
    // The limits in the help texts come from the constants that the parsing checks against, so the
    // two cannot drift apart.
    QCommandLineOption days{
        QStringLiteral("days"),
        QStringLiteral("With --usage: the last <N> days, today included (1 to %1; %2 unless "
                       "--months is given).")
            .arg(UsageRequest::MostDays)
            .arg(UsageRequest::DefaultDays),
        QStringLiteral("N")};
    QCommandLineOption months{
        QStringLiteral("months"),
        QStringLiteral("With --usage: the last <N> calendar months, this one included (1 to %1).")
            .arg(UsageRequest::MostMonths),
        QStringLiteral("N")};
    QCommandLineOption hours{
        QStringLiteral("hours"),
        QStringLiteral("With --usage: the last <N> hours, this one included (1 to %1).")
            .arg(UsageRequest::MostHours),
        QStringLiteral("N")};
    QCommandLineOption adapter{
        QStringLiteral("adapter"),
        QStringLiteral("With --usage: only the adapter <name>, as the Usage window lists it "
                       "(all adapters without it). With --top: the adapter to watch (the "
                       "meter's without it)."),
        QStringLiteral("name")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("With --usage or --top: JSON, amounts in bytes.")};
    QCommandLineOption csv{QStringLiteral("csv"),
                           QStringLiteral("With --usage: CSV, amounts in bytes.")};
    QCommandLineOption programs{
        QStringLiteral("programs"),
        QStringLiteral("With --usage: what each program used in that time, in one sum (today "
                       "unless --days, --months or --hours is given).")};
    // The list that gets registered with the parser. A new option must be added here, or the
    // parser takes it for unknown, and also to shaping() if --top has no use for it. --adapter and
    // --json are missing from shaping() because both modes take them.
    QList<QCommandLineOption> all() const {
        return {usage, days, months, hours, adapter, json, csv, programs};
    }
    // Options of the usage report alone.
    QList<QCommandLineOption> shaping() const { return {days, months, hours, csv, programs}; }
};

// --top and its own option; --adapter and --json it shares with --usage.
struct TopOptions {
    using TopRequest = CommandLine::TopRequest;
    QCommandLineOption top{
        QStringLiteral("top"),
        QStringLiteral("Print which programs moved the adapter's bytes and end, with no display "
                       "needed: the download and upload of each program over a few seconds, "
                       "the connections of other users in one row, and what no connection "
                       "explains (UDP, QUIC, connections that closed) in the last.")};
    QCommandLineOption seconds{
        QStringLiteral("seconds"),
        QStringLiteral("With --top: measure for <N> seconds (1 to %1; %2 unless given).")
            .arg(TopRequest::MostSeconds)
            .arg(TopRequest::DefaultSeconds),
        QStringLiteral("N")};
};

// Reached only with --top set and --usage not set, so a shaping option found here has no report to
// shape and is refused by name instead of being ignored.
CommandLine topRequest(const QCommandLineParser& parser, const UsageOptions& u,
                       const TopOptions& o) {
    CommandLine c;
    c.action = CommandLine::Action::Top;
    for (const QCommandLineOption& option : u.shaping())
        if (parser.isSet(option))
            return failure(QStringLiteral("--%1 needs --usage").arg(option.names().constFirst()));
    if (parser.isSet(u.adapter)) {
        c.top.adapter = parser.value(u.adapter);
        // "--adapter=" sets the option with an empty value. An empty name in the request means
        // that no adapter was named, so letting it pass would silently measure a different adapter
        // than the user tried to give.
        if (c.top.adapter.isEmpty())
            return failure(QStringLiteral("--adapter needs a name"));
    }
    c.top.json = parser.isSet(u.json);
    // Without --seconds the default from TopRequest stays in place.
    if (parser.isSet(o.seconds)) {
        c.top.seconds = count(parser.value(o.seconds), CommandLine::TopRequest::MostSeconds);
        if (c.top.seconds == 0)
            return failure(QStringLiteral("--seconds takes a whole number from 1 to %1, not "
                                          "\"%2\"")
                               .arg(CommandLine::TopRequest::MostSeconds)
                               .arg(parser.value(o.seconds)));
    }
    return c;
}

CommandLine usageRequest(const QCommandLineParser& parser, const UsageOptions& o) {
    using UsageRequest = CommandLine::UsageRequest;
    CommandLine c;
    c.action = CommandLine::Action::Usage;
    UsageRequest& u = c.usage;
    // Each set option adds 1, so "--days 7 --hours 3" gives 2 and is refused. The period branches
    // further down rely on this: they return at the first match and would drop a second span
    // unseen.
    if (int(parser.isSet(o.days)) + int(parser.isSet(o.months)) + int(parser.isSet(o.hours)) > 1)
        return failure(QStringLiteral("only one of --days, --months and --hours can be given"));
    if (parser.isSet(o.json) && parser.isSet(o.csv))
        return failure(QStringLiteral("--json and --csv cannot be given together"));
    if (parser.isSet(o.adapter)) {
        u.adapter = parser.value(o.adapter);
        if (u.adapter.isEmpty())
            return failure(QStringLiteral("--adapter needs a name"));
    }
    if (parser.isSet(o.json))
        u.format = UsageRequest::Format::Json;
    if (parser.isSet(o.csv))
        u.format = UsageRequest::Format::Csv;
    // Must come before the span options are read: --programs alone leaves the period at days with
    // a count of 1, today, instead of 31. With "--programs --days 7" the count is then overwritten
    // with 7.
    if (parser.isSet(o.programs)) {
        u.programs = true;
        u.count = 1;
    }
    // An option given twice counts once with its last value, as the shell's tools do.
    const auto counted = [&](const QCommandLineOption& option, int most) {
        // u refers to c.usage, so this writes into the c returned below. On a bad value that c is
        // dropped and a fresh failure is returned.
        u.count = count(parser.value(option), most);
        return u.count != 0 ? c
                            : failure(QStringLiteral("--%1 takes a whole number from 1 to %2, not "
                                                     "\"%3\"")
                                          .arg(option.names().constFirst())
                                          .arg(most)
                                          .arg(parser.value(option)));
    };
    // The period is set before counted() runs, since counted() returns a copy of c as it stands.
    // Days need no such line, being the default period.
    if (parser.isSet(o.months)) {
        u.period = UsageRequest::Period::Months;
        return counted(o.months, UsageRequest::MostMonths);
    }
    if (parser.isSet(o.hours)) {
        u.period = UsageRequest::Period::Hours;
        return counted(o.hours, UsageRequest::MostHours);
    }
    if (parser.isSet(o.days))
        return counted(o.days, UsageRequest::MostDays);
    return c;
}

} // namespace

// The order of the checks decides which answer wins. "--help --usage --top" prints the help, as
// help is tested before the clash of modes, but an unknown option or a missing value fails even
// next to --help, because the parser reports it first.
CommandLine CommandLine::parse(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A small network-traffic meter: the download and upload rate of one "
                       "adapter, in a window and in the notification area.\nEverything else is "
                       "chosen in its Options dialog."));
    // Qt's options are single-dash words ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and end."));
    parser.addOption(help);
    parser.addOption(versionOption);
    const UsageOptions usage;
    for (const QCommandLineOption& o : usage.all())
        parser.addOption(o);
    const TopOptions top;
    parser.addOption(top.top);
    parser.addOption(top.seconds);
    // The value name makes the parser take the next word as the option's value. Without it the
    // "xcb" of "-platform xcb" would count as a stray argument and be refused below.
    for (const char* name : kQtValueOptions) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    // parse() only reports an error, where process() would print it and end the program itself.
    const QString name = QStringLiteral("wiretach2");
    if (!parser.parse(args))
        return failure(parser.errorText());
    if (parser.isSet(help)) {
        // The usage line names the program as a user types it, whatever path started it.
        QString text = parser.helpText();
        // Replaces the text up to the first line break, which is the parser's own usage line, and
        // keeps the rest.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: %1 [options]").arg(name));
        CommandLine c;
        c.action = Action::Print;
        c.text = text;
        return c;
    }
    if (parser.isSet(versionOption)) {
        CommandLine c;
        c.action = Action::Print;
        c.text = QStringLiteral("Wiretach %1\n").arg(version());
        return c;
    }
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("takes no arguments (\"%1\")")
                           .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(usage.usage) && parser.isSet(top.top))
        return failure(QStringLiteral("--usage and --top cannot be given together"));
    if (parser.isSet(top.top))
        return topRequest(parser, usage, top);
    // Tested after --top has returned and before --usage is looked at, so --seconds is refused
    // both alone and with --usage.
    if (parser.isSet(top.seconds))
        return failure(QStringLiteral("--seconds needs --top"));
    // With neither mode chosen, options that belong to one are errors, so that "--days 7" does not
    // start the meter as if nothing had been asked.
    if (!parser.isSet(usage.usage)) {
        for (const QCommandLineOption& o : usage.shaping())
            if (parser.isSet(o))
                return failure(QStringLiteral("--%1 needs --usage").arg(o.names().constFirst()));
        for (const QCommandLineOption& o : {usage.adapter, usage.json})
            if (parser.isSet(o))
                return failure(
                    QStringLiteral("--%1 needs --usage or --top").arg(o.names().constFirst()));
        // A default CommandLine means Run. Qt's own options end up here too, accepted but not
        // stored in the result.
        return {};
    }
    return usageRequest(parser, usage);
}
