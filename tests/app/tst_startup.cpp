/*
 * Checks what a start settles before the meter is up: what the command line asks for, whether a
 * display can be reached, who holds the lock file, and how termination signals arrive. The parsing
 * and display tests are driven by data: a slot ending in _data fills the rows, and the slot of the
 * same name runs once for each. The display and lock tests use real sockets and files, kept in one
 * temporary directory that the whole test object shares.
 */
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/LockFileInstanceGuard.h"
#include "app/TerminationSignals.h"
#include "support/SystemWait.h"

#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// A Unix socket that accepts connections while it lives (a leading '@': abstract).
class Listener {
public:
    // Nobody calls accept(): the kernel completes a connection while there is room in the queue,
    // so a client's connect succeeds. A failure here is only kept in m_ok, so ok() has to be asked
    // before a test relies on the socket.
    explicit Listener(const QByteArray& path) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr = {};
        addr.sun_family = AF_UNIX;
        memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        // An abstract name has a zero byte in place of the '@' and no file; it is gone once the
        // descriptor is closed.
        if (path.startsWith('@'))
            addr.sun_path[0] = '\0';
        // The length covers just the bytes of the name. Zero bytes count in an abstract name, so
        // passing the whole structure's size would bind a name padded with zeros, which a client
        // asking for the exact name would not find.
        const auto len = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()));
        m_ok = ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 && ::listen(m_fd, 4) == 0;
    }
    // Closing ends the listening but leaves the file of a socket bound to a path; displayCheck()
    // removes that one itself.
    ~Listener() { ::close(m_fd); }
    bool ok() const { return m_ok; }

private:
    int m_fd = -1;
    bool m_ok = false;
};
#endif

} // namespace

// One object runs all slots, so m_dir serves them together: displayCheck() keeps its Wayland
// socket there and lockFile() its lock.
class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Each row gives the arguments after the program's name, the action they must lead to and the
    // start of the text. A row with a shortened message leaves the rest of the wording open.
    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("textStart");
        const int run = int(CommandLine::Action::Run), print = int(CommandLine::Action::Print),
                  fail = int(CommandLine::Action::Fail);
        QTest::newRow("nothing") << QStringList{} << run << "";
        QTest::newRow("help") << QStringList{"--help"} << print << "Usage: wiretach2 [options]";
        QTest::newRow("-h") << QStringList{"-h"} << print << "Usage: wiretach2";
        QTest::newRow("version") << QStringList{"--version"} << print << "Wiretach 2.0.5\n";
        // Options that belong to Qt must not be refused as unknown, nor "xcb" as a stray argument,
        // the way "eth0" is below.
        QTest::newRow("Qt's own options pass")
            << QStringList{"-platform", "xcb", "-reverse"} << run << "";
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << fail << "wiretach2: Unknown option 'bogus'.";
        QTest::newRow("an argument")
            << QStringList{"eth0"} << fail << "wiretach2: takes no arguments (\"eth0\")";
        const int usage = int(CommandLine::Action::Usage);
        QTest::newRow("usage") << QStringList{"--usage"} << usage << "";
        QTest::newRow("usage with all it takes")
            << QStringList{"--usage", "--months", "3", "--adapter", "eth0", "--csv"} << usage << "";
        // Both values are in range, so the refusal comes from the pair alone: a request carries
        // one period and one count.
        QTest::newRow("--days and --months")
            << QStringList{"--usage", "--days", "3", "--months", "2"} << fail
            << "wiretach2: only one of --days, --months and --hours can be given\nTry 'wiretach2 "
               "--help'.";
        QTest::newRow("--hours and --days")
            << QStringList{"--usage", "--hours", "3", "--days", "2"} << fail
            << "wiretach2: only one of --days, --months and --hours can be given";
        // 48 is the last value accepted and 49, in the next row, the first one refused. That
        // matches the two days of hours the history keeps.
        QTest::newRow("hours") << QStringList{"--usage", "--hours", "48"} << usage << "";
        QTest::newRow("hours more than kept")
            << QStringList{"--usage", "--hours", "49"} << fail
            << "wiretach2: --hours takes a whole number from 1 to 48, not \"49\"";
        QTest::newRow("--json and --csv") << QStringList{"--usage", "--json", "--csv"} << fail
                                          << "wiretach2: --json and --csv cannot be given together";
        QTest::newRow("days 0")
            << QStringList{"--usage", "--days", "0"} << fail
            << "wiretach2: --days takes a whole number from 1 to 3660, not \"0\"";
        // The '=' form leaves no doubt that "-5" is the option's value; it fails on the range, and
        // the message quotes it as typed.
        QTest::newRow("days negative")
            << QStringList{"--usage", "--days=-5"} << fail
            << "wiretach2: --days takes a whole number from 1 to 3660, not \"-5\"";
        // One above the largest value, like the 121 months and 3601 seconds below.
        // usageRequest_data() and topRequest_data() show the limits themselves being accepted.
        QTest::newRow("days too many")
            << QStringList{"--usage", "--days", "3661"} << fail << "wiretach2: --days takes";
        QTest::newRow("days a word")
            << QStringList{"--usage", "--days", "ten"} << fail << "wiretach2: --days takes";
        QTest::newRow("days a fraction")
            << QStringList{"--usage", "--days", "1.5"} << fail << "wiretach2: --days takes";
        QTest::newRow("months too many")
            << QStringList{"--usage", "--months", "121"} << fail
            << "wiretach2: --months takes a whole number from 1 to 120, not \"121\"";
        QTest::newRow("days without a value") << QStringList{"--usage", "--days"} << fail
                                              << "wiretach2: Missing value after '--days'.";
        // An empty adapter in a request means that none was named, so an empty name typed by the
        // user has to be refused here instead of passing for that.
        QTest::newRow("adapter empty") << QStringList{"--usage", "--adapter", ""} << fail
                                       << "wiretach2: --adapter needs a name";
        // The expected text is built from the option: mid(2) takes the dashes off "--days=3" and
        // section() cuts at the '=', which leaves "days". "--csv" has no '=' and stays whole.
        for (const char* option : {"--days=3", "--months=3", "--hours=3", "--csv"})
            QTest::addRow("%s without --usage", option)
                << QStringList{option} << fail
                << QStringLiteral("wiretach2: --%1 needs --usage\nTry 'wiretach2 --help'.")
                       .arg(QString::fromLatin1(option).mid(2).section('=', 0, 0));
        // These two work with either report, so the message has to name both.
        for (const char* option : {"--adapter=eth0", "--json"})
            QTest::addRow("%s alone", option)
                << QStringList{option} << fail
                << QStringLiteral("wiretach2: --%1 needs --usage or --top\nTry 'wiretach2 --help'.")
                       .arg(QString::fromLatin1(option).mid(2).section('=', 0, 0));
        const int top = int(CommandLine::Action::Top);
        QTest::newRow("top") << QStringList{"--top"} << top << "";
        QTest::newRow("top with all it takes")
            << QStringList{"--top", "--seconds", "10", "--adapter", "eth0", "--json"} << top << "";
        QTest::newRow("top and usage") << QStringList{"--top", "--usage"} << fail
                                       << "wiretach2: --usage and --top cannot be given together";
        QTest::newRow("seconds without --top")
            << QStringList{"--seconds", "3"} << fail << "wiretach2: --seconds needs --top";
        QTest::newRow("seconds 0") << QStringList{"--top", "--seconds", "0"} << fail
                                   << "wiretach2: --seconds takes a whole number from 1 to 3600";
        QTest::newRow("seconds beyond an hour")
            << QStringList{"--top", "--seconds=3601"} << fail
            << "wiretach2: --seconds takes a whole number from 1 to 3600, not \"3601\"";
        // --days is a known option but belongs to --usage, so beside --top it gets the same hint
        // as when it stands alone.
        QTest::newRow("top with a report's option")
            << QStringList{"--top", "--days", "3"} << fail << "wiretach2: --days needs --usage";
        QTest::newRow("top with an empty adapter")
            << QStringList{"--top", "--adapter="} << fail << "wiretach2: --adapter needs a name";
        QTest::newRow("usage and an argument")
            << QStringList{"--usage", "eth0"} << fail << "wiretach2: takes no arguments";
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QString, textStart);
        // The program is given by its full path while the expected messages start with plain
        // "wiretach2", so a text that echoed the path would fail.
        const CommandLine c = CommandLine::parse(QStringList{"/usr/bin/wiretach2"} + args);
        QCOMPARE(int(c.action), action);
        // Every string starts with the empty string, so startsWith() alone would let any text pass
        // where none is expected.
        QVERIFY2(textStart.isEmpty() ? c.text.isEmpty() : c.text.startsWith(textStart),
                 qPrintable(c.text));
    }

    // What --usage asks for: the last 31 days of all adapters as a table unless told otherwise.
    void usageRequest_data() {
        using R = CommandLine::UsageRequest;
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("adapter");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("programs");
        const int days = int(R::Period::Days), months = int(R::Period::Months);
        const int table = int(R::Format::Table), json = int(R::Format::Json),
                  csv = int(R::Format::Csv);
        QTest::newRow("defaults") << QStringList{} << days << 31 << "" << table << false;
        QTest::newRow("days") << QStringList{"--days", "7"} << days << 7 << "" << table << false;
        QTest::newRow("most days")
            << QStringList{"--days=3660"} << days << 3660 << "" << table << false;
        QTest::newRow("months") << QStringList{"--months", "1"} << months << 1 << "" << table
                                << false;
        QTest::newRow("most months")
            << QStringList{"--months", "120"} << months << 120 << "" << table << false;
        // The name must arrive as typed, including the leading '=' that a spreadsheet would read
        // as a formula.
        QTest::newRow("adapter, json") << QStringList{"--adapter", "=SUM(A1)", "--json"} << days
                                       << 31 << "=SUM(A1)" << json << false;
        QTest::newRow("csv, before --usage")
            << QStringList{"--csv", "--months", "3"} << months << 3 << "" << csv << false;
        // By program: today unless a time is given.
        QTest::newRow("programs") << QStringList{"--programs"} << days << 1 << "" << table << true;
        // A given time replaces the default: 3 hours here, where --programs alone means 1 day and
        // the plain report 31.
        QTest::newRow("programs, hours, json")
            << QStringList{"--programs", "--hours", "3", "--json"} << int(R::Period::Hours) << 3
            << "" << json << true;
    }
    void usageRequest() {
        QFETCH(QStringList, args);
        QFETCH(int, period);
        QFETCH(int, count);
        QFETCH(QString, adapter);
        QFETCH(int, format);
        QFETCH(bool, programs);
        // --usage is appended last, so each row also shows that an option may come before the mode
        // it needs.
        const CommandLine c =
            CommandLine::parse(QStringList{"wiretach2"} + args + QStringList{"--usage"});
        QCOMPARE(int(c.action), int(CommandLine::Action::Usage));
        QCOMPARE(int(c.usage.period), period);
        QCOMPARE(c.usage.count, count);
        QCOMPARE(c.usage.adapter, adapter);
        QCOMPARE(int(c.usage.format), format);
        QCOMPARE(c.usage.programs, programs);
        QVERIFY(c.text.isEmpty());
    }

    // What --top asks for: 5 seconds of the meter's adapter as a table unless told otherwise.
    void topRequest_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("adapter");
        QTest::addColumn<bool>("json");
        QTest::newRow("defaults") << QStringList{} << 5 << "" << false;
        QTest::newRow("seconds") << QStringList{"--seconds", "1"} << 1 << "" << false;
        QTest::newRow("most seconds") << QStringList{"--seconds=3600"} << 3600 << "" << false;
        QTest::newRow("adapter, json, before --top")
            << QStringList{"--json", "--adapter", "wlan0"} << 5 << "wlan0" << true;
    }
    void topRequest() {
        QFETCH(QStringList, args);
        QFETCH(int, seconds);
        QFETCH(QString, adapter);
        QFETCH(bool, json);
        // As in usageRequest(), the mode comes after the options that depend on it.
        const CommandLine c =
            CommandLine::parse(QStringList{"wiretach2"} + args + QStringList{"--top"});
        QCOMPARE(int(c.action), int(CommandLine::Action::Top));
        QCOMPARE(c.top.seconds, seconds);
        QCOMPARE(c.top.adapter, adapter);
        QCOMPARE(c.top.json, json);
        QVERIFY(c.text.isEmpty());
    }

    // The help lists the report's options and says that the last minute is not in the file.
    void usageHelp() {
        const QString help = CommandLine::parse({"wiretach2", "--help"}).text;
        // The option is also the failure message, so a missing one is named.
        for (const char* option : {"--usage", "--days <N>", "--months <N>", "--adapter <name>",
                                   "--json", "--csv", "--top", "--seconds <N>"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
        // simplified() turns line breaks and runs of blanks into single spaces, so the sentence is
        // found wherever the help wraps it.
        QVERIFY(help.simplified().contains("(at most a minute) is not in it yet"));
    }

#ifdef Q_OS_UNIX
    // Display servers listen on Unix sockets; Windows has its desktop always.
    void displayCheck_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("env"); // NAME=value
        QTest::addColumn<QString>("problem"); // start of the text, empty: none
        // Only the path is made here; displayCheck() binds a socket to it anew for each row.
        const QString wayland = m_dir.filePath("wl-sock");
        QTest::newRow("no DISPLAY") << QStringList{} << QStringList{}
                                    << "no display to show the meter on (DISPLAY is not set)";
        // displayCheck() listens for display 64998 and not for 64999, so the number a row names
        // decides the outcome.
        QTest::newRow("nobody listens") << QStringList{} << QStringList{"DISPLAY=:64999"}
                                        << "cannot connect to the display :64999";
        // The ".0" is the screen and no part of the socket's name, which still ends in X64998.
        QTest::newRow("a server listens") << QStringList{} << QStringList{"DISPLAY=:64998.0"} << "";
        // A display on another host has no local socket to try, so no problem is reported and
        // connecting is left to Qt.
        QTest::newRow("remote: left to Qt") << QStringList{} << QStringList{"DISPLAY=far:0"} << "";
        QTest::newRow("unix: nobody listens")
            << QStringList{} << QStringList{"DISPLAY=unix:64999.1"}
            << "cannot connect to the display unix:64999.1";
        QTest::newRow("unix: a server listens")
            << QStringList{} << QStringList{"DISPLAY=unix:64998"} << "";
        // Nobody listens on 64999, so the empty result shows that a name the check cannot read is
        // not reported as a dead display.
        QTest::newRow("odd name: left to Qt")
            << QStringList{} << QStringList{"DISPLAY=:64999.x"} << "";
        QTest::newRow("no number: left to Qt") << QStringList{} << QStringList{"DISPLAY=:"} << "";
        // DISPLAY names the server that does listen, so the failure can come only from the
        // argument.
        QTest::newRow("-display wins")
            << QStringList{"-display", ":64999"} << QStringList{"DISPLAY=:64998"}
            << "cannot connect to the display :64999";
        QTest::newRow("offscreen needs none")
            << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << "";
        // DISPLAY is not set, which is a problem in the first row; none here shows that the
        // argument replaced the variable.
        QTest::newRow("-platform wins")
            << QStringList{"-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=xcb"} << "";
        QTest::newRow("wayland listens")
            << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + wayland}
            << "";
        // The dead Wayland socket must not end the check while the X11 display can still be
        // reached.
        QTest::newRow("wayland gone, X11 there")
            << QStringList{}
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=/nonexistent",
                           "DISPLAY=:64998"}
            << "";
        // DISPLAY is unset too, so both platforms in the list fail, and the text names the first
        // of them.
        QTest::newRow("neither") << QStringList{}
                                 << QStringList{"QT_QPA_PLATFORM=wayland;xcb",
                                                "WAYLAND_DISPLAY=/nonexistent"}
                                 << "cannot connect to the Wayland display /nonexistent";
    }
    void displayCheck() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, env);
        QFETCH(QString, problem);
        // Both servers are up for every row and live past the check, so a result depends on the
        // row's arguments and environment alone.
        const Listener x("@/tmp/.X11-unix/X64998");
        const Listener wl(QFile::encodeName(m_dir.filePath("wl-sock")));
        // Without this, a failed bind would look like a wrong answer from the display check.
        QVERIFY(x.ok() && wl.ok());
        // Starts empty, not as a copy of the test's own environment: a DISPLAY set on the machine
        // must not reach the check.
        QProcessEnvironment e;
        // The name ends at the first '=' and the rest is the value, further '=' included:
        // "DISPLAY=:64998" gives DISPLAY and ":64998".
        for (const QString& kv : env)
            e.insert(kv.section('=', 0, 0), kv.section('=', 1));
        const QString got = DisplayCheck::problem(QStringList{"wiretach2"} + args, e);
        QVERIFY2(problem.isEmpty() ? got.isEmpty() : got.startsWith(problem), qPrintable(got));
        // bind() fails on a path that exists, even when nobody listens there any more, so the file
        // has to go before the next row.
        QFile::remove(m_dir.filePath("wl-sock"));
    }
#endif

    // A lock held by a live copy refuses; one left by a dead copy, or left empty, is taken over.
    void lockFile() {
        const QString path = m_dir.filePath("wiretach2.lock");
        // This machine as a lock names it: COMPUTERNAME on Windows, the host name elsewhere.
        QString host;
        {
            // The block releases this lock before the takeover part begins; only the host's name
            // is carried out of it.
            QLockFile held(path);
            QVERIFY(held.tryLock(0));
            QVERIFY(held.getLockInfo(nullptr, &host, nullptr));
            QVERIFY(!host.isEmpty());
            // The holder is this very process, so the claim must be refused within one process
            // too, not just between two.
            LockFileInstanceGuard second(path);
            QVERIFY(!second.claim());
        }
        // A dead copy's id, none, and this process's own id left by a copy that died earlier.
        const QByteArray own = QByteArray::number(QCoreApplication::applicationPid());
        // The lines are the process id, the program's name and the host. 999999999 stands for a
        // process that does not run. The own id is the harder case: that process does run, yet it
        // does not hold this lock.
        for (const QByteArray& content :
             {"999999999\nwiretach2\n" + host.toUtf8() + "\n", QByteArray(),
              own + "\nwiretach2\n" + host.toUtf8() + "\n"}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            // The first close wrote the buffered content; a flush after setting the time would
            // move it to now again. ReadWrite keeps the content, where WriteOnly would empty the
            // file.
            QVERIFY(f.open(QIODevice::ReadWrite));
            // One minute back, so the file cannot pass for one that another start is just writing.
            // The empty file names no owner, which leaves its age as the sign that it is a
            // leftover.
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                  QFileDevice::FileModificationTime));
            f.close();
            LockFileInstanceGuard guard(path);
            QVERIFY2(guard.claim(), content.constData());
            // The takeover must leave a lock that holds, also in the last round, where the
            // leftover carried this process's own id.
            LockFileInstanceGuard another(path);
            QVERIFY(!another.claim());
        }
    }

#ifdef Q_OS_UNIX
    void terminationSignalsReachTheEventLoop() {
        // Has to exist before the first raise(): by default each of these signals ends the
        // process.
        TerminationSignals signals;
        QSignalSpy spy(&signals, &TerminationSignals::requested);
        for (int number : {SIGTERM, SIGINT, SIGHUP}) {
            ::raise(number); // ends the test unless it is caught
            // wait() counts only what is emitted after it was called, so a request sent from
            // inside raise() would not do: it has to come through the event loop.
            QVERIFY2(spy.wait(SystemWait::Ms), SystemWait::ranOut("the signal's request"));
            // takeFirst() empties the spy, so each round checks its own request.
            QCOMPARE(spy.takeFirst().at(0).toInt(), number);
        }
    }
#endif
};

// An application without a window system gives the event loop and the process id, so these tests
// run on a machine that has no display.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
