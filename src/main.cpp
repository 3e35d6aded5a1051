/*
 * Starts the program in one of two ways. Command-line requests are answered first, with at most a
 * core application and no window, and end with an exit code. Otherwise main checks the display,
 * builds the system services as local objects, passes them by reference or pointer to the model,
 * the usage recorder and the main window, and runs the event loop. The order of the locals
 * matters, because the objects built later hold on to earlier ones.
 */
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/GuardedApplication.h"
#include "app/LockFileInstanceGuard.h"
#include "app/ModWiretach.h"
#include "app/ParentConsole.h"
#include "app/PlatformChoice.h"
#include "app/SystemActivation.h"
#include "app/TerminationSignals.h"
#include "app/Translations.h"
#include "apps/SystemAppsSources.h"
#include "apps/TopCommand.h"
#include "forms/frmGraph.h"
#include "net/SystemIfTable.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtSaveFileDialog.h"
#include "platform/QtUrlOpener.h"
#include "platform/SteadyClock.h"
#include "platform/SystemAutostart.h"
#include "platform/SystemBootIdentity.h"
#include "platform/SystemCompositorOpacity.h"
#include "platform/SystemFullScreenProbe.h"
#include "platform/SystemNotifyIcon.h"
#include "platform/SystemWallClock.h"
#include "route/SystemRouteWatcher.h"
#include "settings/LoadSettings.h"
#include "usage/SqliteUsageStore.h"
#include "usage/UsageCommand.h"
#include "usage/UsageRecorder.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The help file beside the program, or where an installation keeps its data.
QString helpFilePath() {
    // Needs the application object to exist already, because Qt works out this directory from it.
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString beside = bin.filePath(QStringLiteral("Wiretach2.chm"));
    // For a program in /opt/w/bin this leads to /opt/w/share/wiretach2/Wiretach2.chm once
    // cleanPath has removed the "..".
    const QString installed = bin.filePath(QStringLiteral("../share/wiretach2/Wiretach2.chm"));
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    // Also the answer when neither file exists, so the caller gets a path that may name no file.
    return beside;
}

// Reads argv directly, since QCoreApplication::arguments() needs an application object and the
// command line is parsed before there is one.
QStringList arguments(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// The usage report needs no display: Qt SQL loads its driver through a core application.
int printUsage(int argc, char** argv, const CommandLine::UsageRequest& request) {
    QCoreApplication app(argc, argv);
    // The same name is set in every mode, so that folders Qt derives from the application name
    // agree between the commands and the window.
    QCoreApplication::setApplicationName(QStringLiteral("Wiretach2"));
    Translations translations;
    translations.installForUser();
    // The sources are made only when programs are asked for. Otherwise, or when the system offers
    // none, the report gets a null pointer for the names.
    const auto apps = request.programs ? makeSystemAppsSources() : nullptr;
    const UsageCommand::Outcome outcome =
        UsageCommand::run(request, SqliteUsageStore::defaultDataDir(), SystemWallClock().now(),
                          apps ? &apps->names() : nullptr);
    // The report is written as bytes with its length, unchanged by the local encoding; the error
    // text is converted to it.
    std::fwrite(outcome.out.constData(), 1, size_t(outcome.out.size()), stdout);
    std::fputs(outcome.err.toLocal8Bit().constData(), stderr);
    return outcome.exitCode;
}

// Messages of a command without a window go to standard error.
class ConsoleMessages : public MessageBoxes {
public:
    // Nobody can be asked here, so every message is answered Ok at once, whatever buttons it
    // offers; the caption and icon are dropped.
    Answer show(const QString& text, const QString&, Buttons, Icon) override {
        std::fprintf(stderr, "wiretach2: %s\n", text.toLocal8Bit().constData());
        return Answer::Ok;
    }
};

// Which programs move the adapter's bytes, without a display: the meter's settings give the
// adapter and the units, the system's socket table and processes the rest.
int printTop(int argc, char** argv, const CommandLine::TopRequest& request) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Wiretach2"));
    Translations translations;
    translations.installForUser();
    const auto sources = makeSystemAppsSources();
    const auto counters = makeSystemAdapterCounters();
    // Both parts are needed: the sources tell which program owns the traffic, the counters how
    // much the adapter moved.
    if (!sources || !counters) {
        std::fputs("wiretach2: --top is not available on this system\n", stderr);
        return 1;
    }
    ConsoleMessages messages;
    SettingsStore store(SettingsStore::defaultConfigDir(), messages);
    AppSettings settings;
    LoadSettings(settings, store, 0);
    // The route is looked up only if the settings choose the adapter automatically; otherwise
    // adapterFor gets an empty interface name.
    const auto routes = settings.Automatic ? makeSystemRouteWatcher() : nullptr;
    const QString adapter =
        TopCommand::adapterFor(request, settings, routes ? routes->activeInterface() : QString());
    // The wait between samples is passed in as a function. It blocks this thread, which is fine
    // because no event loop runs here. The sources and counters are locals that outlive the call.
    const TopCommand::Outcome outcome =
        TopCommand::run(request, adapter, settings.UseBits,
                        {sources->sources(), *counters, [](int ms) {
                             std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                         }});
    std::fwrite(outcome.out.constData(), 1, size_t(outcome.out.size()), stdout);
    std::fputs(outcome.err.toLocal8Bit().constData(), stderr);
    return outcome.exitCode;
}

} // namespace

int main(int argc, char** argv) {
    // Answered before Qt looks for a display, so that they work anywhere.
    const QStringList args = arguments(argc, argv);
    const CommandLine command = CommandLine::parse(args);
    // Every action but Run writes to the standard streams, so the console is attached before the
    // first output.
    if (command.action != CommandLine::Action::Run)
        ParentConsole::attach();
    if (command.action == CommandLine::Action::Usage)
        return printUsage(argc, argv, command.usage);
    if (command.action == CommandLine::Action::Top)
        return printTop(argc, argv, command.top);
    // Usage and Top have returned by now. What is left is text to print: asked-for text goes to
    // standard output with code 0, the rest to standard error with code 2.
    if (command.action != CommandLine::Action::Run) {
        const bool ok = command.action == CommandLine::Action::Print;
        std::fputs(command.text.toLocal8Bit().constData(), ok ? stdout : stderr);
        return ok ? 0 : 2;
    }
    // Must come before the application object, whose constructor picks the platform plugin.
    PlatformChoice::apply(argc, argv);
    // Checked beforehand because Qt aborts the process when it cannot open a display; this way the
    // user gets a message and exit code 1.
    const QString noDisplay = DisplayCheck::problem(args, QProcessEnvironment::systemEnvironment());
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "wiretach2: %s\n", noDisplay.toLocal8Bit().constData());
        return 1;
    }

    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wiretach2"));
    QApplication::setDesktopFileName(QStringLiteral(WT_APP_ID));
    // Closing the window only hides it; Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before any window or message: their texts are translated as they are made.
    Translations translations;
    translations.installForUser();

    // Locals are destroyed in reverse order, so the window goes before the services it was given,
    // and mod before the clock, table and watchers it uses.
    SteadyClock clock;
    const auto table = makeSystemIfTable();
    const auto counters = makeSystemCounterReader();
    const auto routes = makeSystemRouteWatcher();
    QtMessageBoxes boxes;
    LockFileInstanceGuard instance;
    SystemActivation activation;
    const auto tray = makeSystemNotifyIcon();
    QtUrlOpener opener;
    const auto autostart = makeSystemAutostart(QCoreApplication::applicationFilePath());
    // The raw pointers only lend the objects; ownership stays with the locals above.
    ModWiretach mod(*table, boxes, clock, SettingsStore::defaultConfigDir(), counters.get(),
                    routes.get(), autostart.get());

    SystemWallClock wallClock;
    SqliteUsageStore usageStore(SqliteUsageStore::defaultDataDir(), wallClock);
    const auto adapterCounters = makeSystemAdapterCounters();
    SystemBootIdentity boot;
    UsageRecorder usage(mod, usageStore, wallClock, *adapterCounters, boot);
    QtSaveFileDialog saveDialog;

    const auto apps = makeSystemAppsSources();
    // Stays empty where the system has no program sources. The sampler is built in place, so its
    // address holds for the recorder and the window.
    std::optional<AppsSampler> programs;
    if (apps) {
        programs.emplace(apps->sources());
        usage.setPrograms(&*programs);
    }
    const auto fullScreen = makeSystemFullScreenProbe();
    const auto opacity = makeSystemCompositorOpacity();
    // Null pointers stand for features this system does not offer, such as the program list when
    // there are no sources.
    frmGraph window({mod, *tray, instance, activation, opener, helpFilePath(), &usage, &saveDialog,
                     programs ? &*programs : nullptr, apps ? &apps->names() : nullptr,
                     fullScreen.get(), opacity.get()});
    // A logout, `kill` or Ctrl+C ends the program as Exit does; the session manager asking
    // for the program's data gets the window's place saved.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::requested, &window,
                     &frmGraph::mnuExit_Click);
    // Only saves the place; it does not end the program, since the session may still go on.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, &frmGraph::saveGeometry);
    // A false result ends the program before the event loop starts, and counts as a normal end
    // with code 0.
    if (!window.Form_Load())
        return 0;
    // With quitting on the last closed window turned off, the loop runs until something asks the
    // application to quit.
    return QApplication::exec();
}
