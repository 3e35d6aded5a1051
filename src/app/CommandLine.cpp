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
const char* const kQtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

QString version() {
    return QStringLiteral("%1.%2.%3")
        .arg(WT_VERSION_MAJOR)
        .arg(WT_VERSION_MINOR)
        .arg(WT_VERSION_PATCH);
}

} // namespace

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

    const QString name = QStringLiteral("wiretach2");
    if (!parser.parse(args))
        return {Action::Fail, name + QStringLiteral(": ") + parser.errorText() +
                                  QStringLiteral("\nTry '%1 --help'.\n").arg(name)};
    if (parser.isSet(help)) {
        // The usage line names the program as a user types it, whatever path started it.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: %1 [options]").arg(name));
        return {Action::Print, text};
    }
    if (parser.isSet(versionOption))
        return {Action::Print, QStringLiteral("Wiretach %1\n").arg(version())};
    if (!parser.positionalArguments().isEmpty())
        return {Action::Fail, QStringLiteral("%1: takes no arguments (\"%2\")\nTry '%1 --help'.\n")
                                  .arg(name, parser.positionalArguments().constFirst())};
    return {};
}
